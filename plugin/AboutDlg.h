// The About box on template 101: OK gives IDOK; Esc and the close box give IDCANCEL.
#pragma once

#include <afx.h>

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd *pParent = nullptr);
  ~CAboutDlg() override;

 protected:
  void DoDataExchange(CDataExchange *pDX) override;  // nothing to exchange
  DECLARE_MESSAGE_MAP()
};
