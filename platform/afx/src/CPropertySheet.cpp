/*
 * Collects pages and shows them as one modal property sheet. AddPage stores bare pointers, so the
 * pages must live until DoModal returns. DoModal passes the system an array built from their m_psp
 * structures, and the sheet's window is attached only when a page receives WM_INITDIALOG.
 */
#include "afx/CPropertySheet.h"

#include "AfxPropSheetFont.h"
#include "afx/AfxModuleState.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd *pParentWnd, UINT iSelectPage) {
  m_strCaption.LoadString(nIDCaption);
  CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd *pParentWnd, UINT iSelectPage) : m_strCaption(pszCaption) {
  CommonConstruct(pParentWnd, iSelectPage);
}

void CPropertySheet::CommonConstruct(CWnd *pParentWnd, UINT iSelectPage) {
  m_pParentWnd = pParentWnd;
  std::memset(&m_psh, 0, sizeof m_psh);
  m_psh.dwSize = sizeof m_psh;
  m_psh.dwFlags = PSH_PROPSHEETPAGE;
  m_psh.nStartPage = iSelectPage;
}

void CPropertySheet::AddPage(CPropertyPage *pPage) {
  if (!pPage) return;
  pPage->m_pSheet = this;
  m_arrPages.push_back(pPage);
}

int CPropertySheet::GetPageCount() const { return static_cast<int>(m_arrPages.size()); }

CPropertyPage *CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_arrPages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const {
  // Before the window exists, the start page counts as the active one.
  if (!m_hWnd) return static_cast<int>(m_psh.nStartPage);
  HWND hPage = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
  for (int i = 0; i < GetPageCount(); ++i)
    if (m_arrPages[static_cast<size_t>(i)]->m_hWnd == hPage) return i;
  return static_cast<int>(m_psh.nStartPage);
}

void CPropertySheet::AttachSheetWindow(HWND hWndSheet) {
  // Called for each page as it is created; only the first call attaches.
  if (!m_hWnd) Attach(hWndSheet);
}

INT_PTR CPropertySheet::DoModal() {
  std::vector<PROPSHEETPAGEA> pages;
  // Copies, so the instance and font changes below stay out of the pages' m_psp and do not pile up
  // over repeated calls.
  for (CPropertyPage *pPage : m_arrPages) pages.push_back(pPage->m_psp);
  // The copies of templates in the frame's font live until the sheet is gone.
  std::vector<std::vector<uint32_t>> arrTemplateCopies(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i].hInstance = AfxGetResourceHandle();
    AfxSetPageToSheetFont(pages[i], arrTemplateCopies[i]);
  }
  m_psh.hInstance = AfxGetResourceHandle();
  m_psh.pszCaption = m_strCaption;
  m_psh.nPages = static_cast<UINT>(pages.size());
  m_psh.ppsp = pages.data();
  INT_PTR nResult;
  {
    CModalWindowScope scope(this);
    m_psh.hwndParent = AfxGetSafeOwner(m_pParentWnd);
    nResult = PropertySheetA(&m_psh);
  }
  // The array ends with this function, so m_psh must not keep its address.
  m_psh.ppsp = nullptr;
  m_psh.nPages = 0;
  // Without this, AttachSheetWindow would skip the window of the next DoModal.
  Detach();
  // The sheet answers 1 after OK and 0 after Cancel.
  if (nResult < 0) return -1;
  // Any positive answer counts as OK, including those that ask for a restart.
  return nResult > 0 ? IDOK : IDCANCEL;
}
