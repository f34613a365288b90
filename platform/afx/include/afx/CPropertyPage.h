// One page of a property sheet. Its window is made the first time its tab is shown; leaving
// the page or pressing OK while it is active reads and validates it, and the sheet stays on
// it when that fails.
#pragma once

#include "afx/CDialog.h"

#include <commctrl.h>

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  // nIDCaption 0: the tab shows the template's caption.
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  virtual BOOL OnSetActive();    // FALSE refuses the page
  virtual BOOL OnKillActive();   // reads and validates; FALSE keeps the sheet on the page
  virtual BOOL OnApply();        // after OK, on every page that has a window
  virtual void OnReset();        // after Cancel, on every page that has a window
  virtual BOOL OnQueryCancel();  // FALSE keeps the sheet open

  PROPSHEETPAGEA m_psp;

 protected:
  void OnOK() override;      // from OnApply; does nothing here
  void OnCancel() override;  // from OnReset; does nothing here
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT *pResult) override;

 private:
  friend class CPropertySheet;
  static INT_PTR CALLBACK PageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  CPropertySheet *m_pSheet = nullptr;
  CString m_strCaption;
};
