/*
 * Builds a two-page sheet whose pages record the notifications they receive in one shared log. The
 * common page class writes an entry and passes each call on to CPropertyPage, while the derived
 * pages add only their exchange. The log belongs to the caller and must outlive the sheet.
 */
#include "TestSheet.h"

#include "TestDialogIds.h"

IMPLEMENT_DYNAMIC(CLoggingPage, CPropertyPage)
IMPLEMENT_DYNCREATE(CTestFirstPage, CLoggingPage)
IMPLEMENT_DYNCREATE(CTestSecondPage, CLoggingPage)
IMPLEMENT_DYNAMIC(CTestSheet, CPropertySheet)

void CLoggingPage::Log(const char *pszWhat, bool bRefused) {
  // A refused killactive on page 0 becomes "killactive 0 refused"; without a log nothing is
  // recorded.
  if (m_pLog) m_pLog->push_back(std::string(pszWhat) + " " + std::to_string(m_nIndex) + (bRefused ? " refused" : ""));
}

BOOL CLoggingPage::OnInitDialog() {
  Log("initdialog");
  m_hOwnerAtInit = AfxGetSafeOwner();
  m_hSheetAtInit = ::GetParent(m_hWnd);
  return CPropertyPage::OnInitDialog();
}

BOOL CLoggingPage::OnSetActive() {
  Log("setactive");
  return CPropertyPage::OnSetActive();
}

BOOL CLoggingPage::OnKillActive() {
  // The base class goes first here, because its answer decides whether the entry is marked as
  // refused.
  BOOL bOk = CPropertyPage::OnKillActive();
  Log("killactive", !bOk);
  return bOk;
}

BOOL CLoggingPage::OnApply() {
  Log("apply");
  return CPropertyPage::OnApply();
}

BOOL CLoggingPage::OnQueryCancel() {
  Log("querycancel");
  return CPropertyPage::OnQueryCancel();
}

void CLoggingPage::OnReset() {
  Log("reset");
  CPropertyPage::OnReset();
}

CTestFirstPage::CTestFirstPage() : CLoggingPage(IDD_TEST_FIRST_PAGE, 0) {}

void CTestFirstPage::DoDataExchange(CDataExchange *pDX) {
  DDX_Text(pDX, IDC_PAGE_NUMBER, m_nNumber);
  DDV_MinMaxInt(pDX, m_nNumber, 0, 99);
  DDX_Check(pDX, IDC_PAGE_CHECK, m_bCheck);
}

CTestSecondPage::CTestSecondPage() : CLoggingPage(IDD_TEST_SECOND_PAGE, 1) {}

void CTestSecondPage::DoDataExchange(CDataExchange *pDX) {
  DDX_CBIndex(pDX, IDC_PAGE_COMBO, m_nSeason);
  DDX_Text(pDX, IDC_PAGE_TEXT, m_strText);
  DDV_MaxChars(pDX, m_strText, 5);
}

CTestSheet::CTestSheet(CNotificationLog *pLog, UINT nStartPage)
    : CPropertySheet(IDS_TEST_SHEET_CAPTION, nullptr, nStartPage) {
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~static_cast<DWORD>(PSH_WIZARD);
  m_pageFirst.m_pLog = pLog;
  m_pageSecond.m_pLog = pLog;
  // Added in the order of the indexes the pages log, 0 then 1, so nStartPage and the log agree.
  AddPage(&m_pageFirst);
  AddPage(&m_pageSecond);
}
