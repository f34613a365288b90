/*
 * Keeps the set of live property pages and turns callers' records into handles and back. Creating
 * a page copies the record and enters the new object's address, which is the handle itself, in a
 * mutex-guarded set; look-ups accept only addresses found there. Template and title are read from
 * the copy, and destroying a page releases it first, then removes and frees it.
 */
#include "comctl/PropertyPages.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "user/Dialogs.h"

using namespace standin::comctl;
using namespace standin::user;

namespace {

struct Pages {
  std::mutex lock;
  std::set<PropertyPage *> live;
};

Pages &ThePages() {
  static Pages p;
  return p;
}

}  // namespace

namespace standin::comctl {

PropertyPage *PageOfHandle(HPROPSHEETPAGE hPage) {
  auto *page = reinterpret_cast<PropertyPage *>(hPage);
  Pages &p = ThePages();
  std::lock_guard<std::mutex> guard(p.lock);
  // The address is only compared, not dereferenced, so null or a handle outside the set gives
  // null.
  return p.live.count(page) ? page : nullptr;
}

bool LoadPageTemplate(PropertyPage &page, DialogTemplate &dialogTemplate) {
  PROPSHEETPAGEA &psp = page.Record();
  if (psp.dwFlags & PSP_DLGINDIRECT) {
    return psp.pResource && ReadDialogTemplate(psp.pResource, kLargestIndirectTemplate, dialogTemplate);
  }
  return LoadDialogTemplate(psp.hInstance, psp.pszTemplate, dialogTemplate);
}

std::string StringOrResource(HINSTANCE hInstance, LPCSTR text) {
  if (!text) return std::string();
  if (!IS_INTRESOURCE(text)) return text;
  char buffer[512];
  const int n = LoadStringA(hInstance, static_cast<UINT>(reinterpret_cast<uintptr_t>(text)), buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string PageTitle(PropertyPage &page, const DialogTemplate &dialogTemplate) {
  PROPSHEETPAGEA &psp = page.Record();
  if (psp.dwFlags & PSP_USETITLE) return StringOrResource(psp.hInstance, psp.pszTitle);
  return AnsiFromTemplateText(dialogTemplate.caption);
}

void ReleasePage(PropertyPage &page) {
  // The flag is set before the callback runs, so a nested or later call does nothing and the
  // parent's count drops once.
  if (page.released) return;
  page.released = true;
  PROPSHEETPAGEA &psp = page.Record();
  if ((psp.dwFlags & PSP_USECALLBACK) && psp.pfnCallback) psp.pfnCallback(nullptr, PSPCB_RELEASE, &psp);
  if ((psp.dwFlags & PSP_USEREFPARENT) && psp.pcRefParent && *psp.pcRefParent > 0) --*psp.pcRefParent;
}

}  // namespace standin::comctl

extern "C" {

HPROPSHEETPAGE WINAPI CreatePropertySheetPageA(LPCPROPSHEETPAGEA constPropSheetPagePointer) {
  const PROPSHEETPAGEA *psp = constPropSheetPagePointer;
  if (!psp || psp->dwSize < PROPSHEETPAGEA_V1_SIZE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto page = std::make_unique<PropertyPage>();
  // The record is copied as the caller sized it, so data it appends after the fields stay.
  page->copy.assign(reinterpret_cast<const BYTE *>(psp), reinterpret_cast<const BYTE *>(psp) + psp->dwSize);
  // A shorter record is padded with zeros to the full structure, so Record() can read each field;
  // dwSize keeps the caller's value.
  page->copy.resize(std::max<size_t>(page->copy.size(), sizeof(PROPSHEETPAGEA)));
  if ((psp->dwFlags & PSP_USEREFPARENT) && psp->pcRefParent) ++*psp->pcRefParent;
  Pages &p = ThePages();
  std::lock_guard<std::mutex> guard(p.lock);
  PropertyPage *raw = page.release();
  p.live.insert(raw);
  return reinterpret_cast<HPROPSHEETPAGE>(raw);
}

BOOL WINAPI DestroyPropertySheetPage(HPROPSHEETPAGE hPropPage) {
  PropertyPage *page = PageOfHandle(hPropPage);
  if (!page) return FALSE;
  // This runs before the lock is taken: std::mutex is not recursive, so a callback that creates or
  // looks up a page would otherwise deadlock.
  ReleasePage(*page);
  Pages &p = ThePages();
  std::lock_guard<std::mutex> guard(p.lock);
  p.live.erase(page);
  delete page;
  return TRUE;
}

}  // extern "C"
