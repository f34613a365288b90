// The test-only dialog: one member per exchange function, and handlers that open a message
// box and the three common dialogs.
#pragma once

#include <afx.h>

class CTestDialog : public CDialog {
  DECLARE_DYNAMIC(CTestDialog)
 public:
  explicit CTestDialog(CWnd *pParent = nullptr);

  int m_nNumber = 5;          // 1 to 12
  CString m_strDigits;        // at most 3 characters
  int m_bCheck = 0;
  int m_nRadio = 1;
  int m_nCombo = 5;           // no such item: the combo box starts without a selection
  CListBox m_listWeekdays;    // 日 to 土 with their weekday numbers as item data
  DWORD_PTR m_dwListData = static_cast<DWORD_PTR>(-1);  // data of the selection at OK
  int m_nAnswer = 0;          // the message box's result
  HWND m_hAskOwner = nullptr;  // owner nested windows opened from the handlers get
  HWND m_hDialogAtAsk = nullptr;
  COLORREF m_crColor = RGB(0x12, 0x34, 0x56);
  LOGFONTA m_lf;
  COLORREF m_crFont = 0;
  CString m_strPath;
  int m_nThrows = 0;

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  BOOL OnInitDialog() override;
  void OnAsk();
  void OnColor();
  void OnFont();
  void OnFile();
  void OnToggle();
  void OnThrow();  // a handler that fails with an exception
  DECLARE_MESSAGE_MAP()
};
