/*
 * Turns the two global memory blocks of a host's edit record into a string and settings, and back
 * again. Reading bounds each block by its real size, so neither a missing terminator nor an
 * overlong cbData leads past the end. Writing builds both replacements before it touches the
 * record, so an earlier failure costs the host nothing.
 */
#include "plugin/EditRecord.h"

#include <cstring>

#include "plugin/WholeStream.h"
#include "settings/LegacyBlock.h"

namespace {

// A block of the host's, locked while the object lives; null bytes when it cannot be.
class CLockedBlock {
 public:
  explicit CLockedBlock(HGLOBAL hMem)
      : m_hMem(hMem), m_pBytes(hMem != NULL ? static_cast<BYTE *>(GlobalLock(hMem)) : NULL) {}
  ~CLockedBlock() {
    if (m_pBytes != NULL) GlobalUnlock(m_hMem);
  }
  CLockedBlock(const CLockedBlock &) = delete;
  CLockedBlock &operator=(const CLockedBlock &) = delete;

  BYTE *Bytes() const { return m_pBytes; }
  SIZE_T Size() const { return m_pBytes != NULL ? GlobalSize(m_hMem) : 0; }

 private:
  HGLOBAL m_hMem;
  BYTE *m_pBytes;
};

// A new block holding nSize bytes, or null with nothing left allocated.
HGLOBAL MakeBlock(const void *pBytes, SIZE_T nSize) {
  HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nSize);
  if (hMem == NULL) return NULL;
  void *pDest = GlobalLock(hMem);
  if (pDest == NULL) {
    GlobalFree(hMem);
    return NULL;
  }
  std::memcpy(pDest, pBytes, nSize);
  GlobalUnlock(hMem);
  return hMem;
}

}  // namespace

void ReadEditRecord(const HostEditData &data, CString &strText, CCalendarSettings &settings) {
  {
    const CLockedBlock text(data.hText);
    if (text.Bytes() != NULL) {
      const char *pch = reinterpret_cast<const char *>(text.Bytes());
      const SIZE_T nMax = text.Size();
      SIZE_T nLength = 0;
      while (nLength < nMax && pch[nLength] != '\0') ++nLength;
      strText = CString(pch, static_cast<int>(nLength));
    }
  }
  const CLockedBlock stream(data.hData);
  if (stream.Bytes() != NULL) {
    // GlobalSize can exceed the size once asked for, so the smaller count wins: cbData 500 over a
    // 300-byte block reads 300, cbData 200 over a 208-byte block reads 200.
    const SIZE_T nLength = data.cbData < stream.Size() ? data.cbData : stream.Size();
    ReadStreamOrLegacy(settings, stream.Bytes(), static_cast<UINT>(nLength));
  }
}

BOOL WriteEditRecord(HostEditData &data, const CString &strText, CCalendarSettings &settings) {
  const UINT nTextLength = static_cast<UINT>(strText.GetLength());
  // The extra byte copies the string's own terminator: "abc" makes a 4-byte block while cbText
  // stays 3, and empty text still gets a block of one byte.
  HGLOBAL hNewText = MakeBlock(static_cast<LPCSTR>(strText), static_cast<SIZE_T>(nTextLength) + 1);
  if (hNewText == NULL) return FALSE;
  UINT nStreamLength = 0;
  std::unique_ptr<BYTE, CFreeDeleter> pStream = SaveWholeStream(settings, nStreamLength);
  // The stream is copied because its buffer is released with free, whereas the host's record needs
  // a global handle.
  HGLOBAL hNewData = pStream != nullptr ? MakeBlock(pStream.get(), nStreamLength) : NULL;
  if (hNewData == NULL) {
    GlobalFree(hNewText);
    return FALSE;
  }
  // Both replacements exist: only now do the old blocks go, a shared one once.
  if (data.hText != NULL) GlobalFree(data.hText);
  if (data.hData != NULL && data.hData != data.hText) GlobalFree(data.hData);
  data.dwReserved = 0;
  data.cbText = nTextLength;
  data.hText = hNewText;
  data.cbData = nStreamLength;
  data.hData = hNewData;
  return TRUE;
}
