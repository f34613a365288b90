// The test-only property sheet: two pages that log every notification they get.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

// "initdialog 0", "setactive 1", "killactive 0 refused", "apply 1", "querycancel 0", "reset 1"
using CNotificationLog = std::vector<std::string>;

class CLoggingPage : public CPropertyPage {
  DECLARE_DYNAMIC(CLoggingPage)
 public:
  CLoggingPage(UINT nIDTemplate, int nIndex) : CPropertyPage(nIDTemplate), m_nIndex(nIndex) {}
  CNotificationLog *m_pLog = nullptr;
  HWND m_hOwnerAtInit = nullptr;  // what a nested window opened from the page would belong to
  HWND m_hSheetAtInit = nullptr;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;
  BOOL OnQueryCancel() override;
  void OnReset() override;

 private:
  void Log(const char *pszWhat, bool bRefused = false);
  int m_nIndex;
};

class CTestFirstPage : public CLoggingPage {
  DECLARE_DYNCREATE(CTestFirstPage)
 public:
  CTestFirstPage();
  int m_nNumber = 7;  // 0 to 99
  int m_bCheck = 1;

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
};

class CTestSecondPage : public CLoggingPage {
  DECLARE_DYNCREATE(CTestSecondPage)
 public:
  CTestSecondPage();
  int m_nSeason = 1;
  CString m_strText;  // at most 5 characters

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
};

class CTestSheet : public CPropertySheet {
  DECLARE_DYNAMIC(CTestSheet)
 public:
  explicit CTestSheet(CNotificationLog *pLog, UINT nStartPage = 0);
  CTestFirstPage m_pageFirst;
  CTestSecondPage m_pageSecond;
};
