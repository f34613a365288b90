// A window object over a window handle. Objects of the class library's own windows (dialogs,
// pages, sheets, controls bound by data exchange) are permanent: FromHandle finds them.
// Any other handle gets a temporary object that lives as long as its window does.
#pragma once

#include "afx/CCmdTarget.h"
#include "afx/CString.h"

#include <vector>

class CDataExchange;

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd &) = delete;
  CWnd &operator=(const CWnd &) = delete;

  static CWnd *FromHandle(HWND hWnd);  // null for a null handle
  static CWnd *FromHandlePermanent(HWND hWnd);
  BOOL Attach(HWND hWndNew);  // makes this object the permanent one of the handle
  HWND Detach();

  HWND GetSafeHwnd() const { return m_hWnd; }

  CWnd *GetDlgItem(int nID) const;
  int GetDlgCtrlID() const;
  CWnd *GetParent() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsWindowVisible() const;
  CWnd *SetFocus();
  static CWnd *GetFocus();
  void SetWindowText(LPCSTR lpszString);
  void GetWindowText(CString &rString) const;
  int GetWindowTextLength() const;
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // Runs the data exchange: TRUE reads and validates the controls into the members, FALSE fills
  // the controls from the members. FALSE when a check failed; the rest of the exchange is skipped.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  HWND m_hWnd;

 protected:
  virtual void DoDataExchange(CDataExchange *pDX);
  // WM_COMMAND: the message map's handler for the control and code; TRUE when one ran.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // WM_NOTIFY: TRUE when handled, with the answer in *pResult.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT *pResult);

  // Controls bound by DDX_Control; let go when this window is destroyed.
  std::vector<CWnd *> m_arrBoundControls;
  void DetachBoundControls();

  friend class CDataExchange;
  friend void DDX_Control(CDataExchange *pDX, int nIDC, CWnd &rControl);
};

// The window that nested dialogs and message boxes opened now belong to: the top-level window
// of the innermost dialog or sheet this thread runs, of pParent when one is given, else the
// active window's top level. Null only when none exists.
HWND AfxGetSafeOwner(CWnd *pParent = nullptr);

// Kept by the modal loops of dialogs and sheets for AfxGetSafeOwner, innermost last.
class CModalWindowScope {
 public:
  explicit CModalWindowScope(CWnd *pWnd);
  ~CModalWindowScope();
  CModalWindowScope(const CModalWindowScope &) = delete;
  CModalWindowScope &operator=(const CModalWindowScope &) = delete;
};
