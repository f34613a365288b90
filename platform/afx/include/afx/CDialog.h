// A modal dialog from a dialog template of the resource module.
#pragma once

#include "afx/CWnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  explicit CDialog(UINT nIDTemplate, CWnd *pParentWnd = nullptr);

  // IDOK, IDCANCEL or EndDialog's value; -1 when the dialog could not be made.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult);

  // Fills the combo boxes with the template's initial items, then the controls from the
  // members. TRUE lets the dialog manager put the focus on the first tab stop.
  virtual BOOL OnInitDialog();

  UINT m_nIDTemplate;
  CWnd *m_pParentWnd;

 protected:
  virtual void OnOK();      // reads and validates, and ends with IDOK when that succeeded
  virtual void OnCancel();  // ends with IDCANCEL
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The procedure every dialog and page of this library runs with; pDialog is the object
  // that WM_INITDIALOG brought.
  static INT_PTR HandleMessage(CDialog *pDialog, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void FillComboBoxes();
};
