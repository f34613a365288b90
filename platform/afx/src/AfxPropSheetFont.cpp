#include "AfxPropSheetFont.h"

#include "dialogtemplate/DialogTemplateReader.h"
#include "dialogtemplate/DialogTemplateWriter.h"

namespace {

// The property sheet's own template in the common controls' module.
constexpr WORD kPropSheetTemplateId = 1006;
// A template in memory comes without its size; none is larger.
constexpr size_t kLargestTemplate = 0x10000;
constexpr uint32_t kDsSetFont = 0x40;

bool ReadTemplateResource(HMODULE hModule, LPCSTR pszName, DialogTemplate &dialog) {
  HRSRC hResource = hModule ? ::FindResourceA(hModule, pszName, RT_DIALOG) : nullptr;
  HGLOBAL hLoaded = hResource ? ::LoadResource(hModule, hResource) : nullptr;
  const void *pBytes = hLoaded ? ::LockResource(hLoaded) : nullptr;
  return pBytes && ReadDialogTemplate(pBytes, ::SizeofResource(hModule, hResource), dialog);
}

}  // namespace

void AfxSetPageToSheetFont(PROPSHEETPAGEA &psp, std::vector<uint32_t> &arrTemplateCopy) {
  DialogTemplate frame;
  if (!ReadTemplateResource(::GetModuleHandleA("comctl32.dll"), MAKEINTRESOURCEA(kPropSheetTemplateId), frame) ||
      !(frame.style & kDsSetFont)) {
    return;
  }
  DialogTemplate page;
  const bool bRead = (psp.dwFlags & PSP_DLGINDIRECT)
                         ? psp.pResource && ReadDialogTemplate(psp.pResource, kLargestTemplate, page)
                         : ReadTemplateResource(psp.hInstance, psp.pszTemplate, page);
  if (!bRead) return;
  if ((page.style & kDsSetFont) && page.face == frame.face && page.pointSize == frame.pointSize) return;
  page.style |= kDsSetFont;
  page.face = frame.face;
  page.pointSize = frame.pointSize;
  arrTemplateCopy = WriteDialogTemplate(page);
  psp.dwFlags |= PSP_DLGINDIRECT;
  psp.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(arrTemplateCopy.data());
}
