// Thin objects over the standard controls, bound to a dialog's control by DDX_Control.
#pragma once

#include "afx/CWnd.h"

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  int GetCheck() const;
  void SetCheck(int nCheck);
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  void LimitText(int nChars = 0);
  void SetSel(int nStartChar, int nEndChar);
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  int AddString(LPCSTR lpszString);
  void ResetContent();
  void GetLBText(int nIndex, CString &rString) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  int AddString(LPCSTR lpszItem);  // its index, LB_ERR or LB_ERRSPACE when not added
  int DeleteString(UINT nIndex);
  void ResetContent();
  void GetText(int nIndex, CString &rString) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
};
