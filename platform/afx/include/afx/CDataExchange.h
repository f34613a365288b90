// Data exchange between a dialog's controls and its members, with validation. A failed check
// shows its message, puts the focus on the control and marks the exchange failed; every later
// exchange and check of the same run then does nothing.
#pragma once

#include "afx/CString.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd *pDlgWnd, BOOL bSaveAndValidate);

  HWND PrepareCtrl(int nIDC);      // the control that a following check refers to
  HWND PrepareEditCtrl(int nIDC);  // the same, for an edit: its text is selected on failure
  void Fail();
  HWND LastControl() const { return m_hWndLastControl; }

  BOOL m_bSaveAndValidate;  // TRUE: controls to members, with checks
  CWnd *m_pDlgWnd;
  BOOL m_bFailed;

 private:
  HWND m_hWndLastControl;
  BOOL m_bEditLastControl;
};

void DDX_Control(CDataExchange *pDX, int nIDC, CWnd &rControl);
void DDX_Text(CDataExchange *pDX, int nIDC, int &value);
void DDX_Text(CDataExchange *pDX, int nIDC, CString &value);
void DDX_Check(CDataExchange *pDX, int nIDC, int &value);
// nIDC is the first radio button of its group; -1 stands for no button set.
void DDX_Radio(CDataExchange *pDX, int nIDC, int &value);
// An index the list does not have leaves the combo box without a selection.
void DDX_CBIndex(CDataExchange *pDX, int nIDC, int &index);

void DDV_MinMaxInt(CDataExchange *pDX, int value, int minVal, int maxVal);
// Filling limits the edit to nChars bytes; reading refuses a longer text.
void DDV_MaxChars(CDataExchange *pDX, const CString &value, int nChars);
