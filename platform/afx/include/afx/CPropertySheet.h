// A modal tabbed sheet of property pages, OK and Cancel. The header is public, so a sheet can
// change its flags before DoModal.
#pragma once

#include "afx/CPropertyPage.h"

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  CPropertySheet(UINT nIDCaption, CWnd *pParentWnd = nullptr, UINT iSelectPage = 0);
  CPropertySheet(LPCSTR pszCaption, CWnd *pParentWnd = nullptr, UINT iSelectPage = 0);

  void AddPage(CPropertyPage *pPage);
  int GetPageCount() const;
  CPropertyPage *GetPage(int nPage) const;
  int GetActiveIndex() const;  // the start page until the sheet has a window

  // IDOK after OK, IDCANCEL after Cancel, Esc or the close box, -1 when the sheet failed.
  virtual INT_PTR DoModal();

  PROPSHEETHEADERA m_psh;

 protected:
  CWnd *m_pParentWnd;

 private:
  friend class CPropertyPage;
  void AttachSheetWindow(HWND hWndSheet);
  void CommonConstruct(CWnd *pParentWnd, UINT iSelectPage);

  CString m_strCaption;
  std::vector<CPropertyPage *> m_arrPages;
};
