#include "afx/AfxDialogInit.h"

#include <cstring>

namespace {

// UTF-8 to the ANSI code page, through UTF-16; FALSE for malformed UTF-8.
BOOL ConvertText(const char *pchUtf8, int nLength, CString &strText) {
  strText.Empty();
  // MultiByteToWideChar fails for a length of 0, so an empty text has to be accepted before it.
  if (nLength == 0) return TRUE;
  int nWide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pchUtf8, nLength, nullptr, 0);
  if (nWide <= 0) return FALSE;
  std::vector<WCHAR> wide(static_cast<size_t>(nWide));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pchUtf8, nLength, wide.data(), nWide);
  int nBytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
  if (nBytes <= 0) return FALSE;
  LPSTR pszBuffer = strText.GetBufferSetLength(nBytes);
  WideCharToMultiByte(CP_ACP, 0, wide.data(), nWide, pszBuffer, nBytes, nullptr, nullptr);
  strText.ReleaseBuffer(nBytes);
  return TRUE;
}

}  // namespace

BOOL AfxParseDialogInitItems(const BYTE *pData, DWORD cbData, std::vector<CDialogInitItem> &items) {
  items.clear();
  if (!pData) return FALSE;
  std::vector<CDialogInitItem> parsed;
  DWORD nOffset = 0;
  for (;;) {
    WORD wControlId;
    // The subtraction cannot wrap: the offset moves only past bytes already found to lie inside
    // the data.
    if (cbData - nOffset < sizeof wControlId) return FALSE;
    // Copied because ids may sit at odd offsets: after an id and the text "ab" the next one starts
    // at 5.
    std::memcpy(&wControlId, pData + nOffset, sizeof wControlId);
    nOffset += sizeof wControlId;
    if (wControlId == 0) break;
    const char *pchText = reinterpret_cast<const char *>(pData + nOffset);
    const void *pEnd = std::memchr(pchText, 0, cbData - nOffset);
    if (!pEnd) return FALSE;
    int nLength = static_cast<int>(static_cast<const char *>(pEnd) - pchText);
    CDialogInitItem item{wControlId, CString()};
    if (!ConvertText(pchText, nLength, item.m_strText)) return FALSE;
    parsed.push_back(item);
    nOffset += static_cast<DWORD>(nLength) + 1;
  }
  // Until this swap the caller's list stays empty, so a failure never leaves half a list.
  items.swap(parsed);
  return TRUE;
}

BOOL AfxLoadDialogInitItems(HINSTANCE hInstance, UINT nDialogId, std::vector<CDialogInitItem> &items) {
  items.clear();
  HRSRC hResInfo = FindResourceA(hInstance, MAKEINTRESOURCE(nDialogId), AFX_RT_COMBOITEMS);
  // A dialog without this resource is a normal case: success with no items.
  if (!hResInfo) return TRUE;
  HGLOBAL hData = LoadResource(hInstance, hResInfo);
  const auto *pData = static_cast<const BYTE *>(hData ? LockResource(hData) : nullptr);
  if (!pData) return FALSE;
  return AfxParseDialogInitItems(pData, SizeofResource(hInstance, hResInfo), items);
}
