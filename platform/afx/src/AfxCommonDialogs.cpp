#include "afx/AfxCommonDialogs.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// Room for paths longer than the classic limit, so a long choice is not refused by the dialog.
constexpr size_t kFileNameBuffer = 1024;
static_assert(kFileNameBuffer >= MAX_PATH);

// The API returns FALSE for a cancel and for an error alike, so both reach the caller as IDCANCEL.
INT_PTR CommonResult(BOOL bOk) { return bOk ? IDOK : IDCANCEL; }

}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd *pParentWnd) : CDialog(0, pParentWnd) {
  std::fill(std::begin(m_acrCustom), std::end(m_acrCustom), RGB(255, 255, 255));
  std::memset(&m_cc, 0, sizeof m_cc);
  m_cc.lStructSize = sizeof m_cc;
  m_cc.Flags = dwFlags;
  m_cc.rgbResult = clrInit;
  // Black is the value 0 and also what the dialog selects without this flag, so it needs no flag.
  if (clrInit != 0) m_cc.Flags |= CC_RGBINIT;
  m_cc.lpCustColors = m_acrCustom;
}

INT_PTR CColorDialog::DoModal() {
  m_cc.hwndOwner = AfxGetSafeOwner(m_pParentWnd);
  return CommonResult(ChooseColorA(&m_cc));
}

CFontDialog::CFontDialog(const LOGFONTA *plfInitial, DWORD dwFlags, CWnd *pParentWnd) : CDialog(0, pParentWnd) {
  std::memset(&m_lf, 0, sizeof m_lf);
  std::memset(&m_cf, 0, sizeof m_cf);
  m_cf.lStructSize = sizeof m_cf;
  m_cf.Flags = dwFlags;
  if (plfInitial) {
    m_lf = *plfInitial;
    // The caller's face name may fill the whole array, so the last byte is forced to end it.
    m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
  m_cf.lpLogFont = &m_lf;
}

INT_PTR CFontDialog::DoModal() {
  m_cf.hwndOwner = AfxGetSafeOwner(m_pParentWnd);
  return CommonResult(ChooseFontA(&m_cf));
}

void CFontDialog::GetCurrentFont(LOGFONTA *plf) const {
  if (plf) *plf = m_lf;
}

CFileDialog::CFileDialog(BOOL /*bOpenFileDialog*/, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd *pParentWnd)
    : CDialog(0, pParentWnd), m_strDefExt(lpszDefExt) {
  std::memset(&m_ofn, 0, sizeof m_ofn);
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.Flags = dwFlags | OFN_EXPLORER;
  CString strName(lpszFileName);
  // The fill also supplies the terminator: a 10-byte name gets 1024 bytes, a 2000-byte name gets
  // 2001.
  m_fileName.assign(std::max(kFileNameBuffer, static_cast<size_t>(strName.GetLength()) + 1), '\0');
  std::memcpy(m_fileName.data(), static_cast<LPCSTR>(strName), static_cast<size_t>(strName.GetLength()));
  if (lpszFilter) {
    // Each '|' becomes a terminator; CString::Find keeps to character boundaries.
    CString strFilter(lpszFilter);
    // For example "A|*.a" becomes "A", zero, "*.a", zero, and the zero added after the loop closes
    // the list.
    for (int nFrom = 0;;) {
      int nBar = strFilter.Mid(nFrom).Find('|');
      int nEnd = nBar < 0 ? strFilter.GetLength() : nFrom + nBar;
      m_filter.insert(m_filter.end(), static_cast<LPCSTR>(strFilter) + nFrom, static_cast<LPCSTR>(strFilter) + nEnd);
      m_filter.push_back('\0');
      if (nBar < 0) break;
      nFrom = nEnd + 1;
    }
    m_filter.push_back('\0');  // a list ending in "||" keeps its double terminator
  }
  // These pointers are taken only after both vectors have their final size, since growing would
  // move the data.
  m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
  m_ofn.lpstrFile = m_fileName.data();
  m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
  m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strDefExt);
}

INT_PTR CFileDialog::DoModal() {
  m_ofn.hwndOwner = AfxGetSafeOwner(m_pParentWnd);
  m_fileName.back() = '\0';
  return CommonResult(GetOpenFileNameA(&m_ofn));
}

CString CFileDialog::GetPathName() const { return CString(m_fileName.data()); }
