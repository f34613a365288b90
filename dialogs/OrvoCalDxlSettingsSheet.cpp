/*
 * Runs the settings pages as one modal sheet and carries the values in and out. DoEdit loads every
 * page, shows the sheet and, only after OK, stores the pages into copies that then replace the
 * caller's values.
 */
#include "dialogs/OrvoCalDxlSettingsSheet.h"

#include "res/resource.h"

IMPLEMENT_DYNAMIC(COrvoCalDxlSettingsSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(COrvoCalDxlSettingsSheet, CPropertySheet)
END_MESSAGE_MAP()

COrvoCalDxlSettingsSheet::COrvoCalDxlSettingsSheet(CWnd *pParentWnd, UINT iSelectPage)
    : CPropertySheet(IDS_SETTINGS_CAPTION, pParentWnd, iSelectPage) {
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~static_cast<DWORD>(PSH_WIZARD);
  // The order of these calls is the order of the tabs, and iSelectPage counts in it from 0.
  AddPage(&m_pageGeneral);
  AddPage(&m_pageDisp);
  AddPage(&m_pageYM);
  AddPage(&m_pageWeek);
  AddPage(&m_pageDay);
  AddPage(&m_pageHoliday);
}

COrvoCalDxlSettingsSheet::~COrvoCalDxlSettingsSheet() = default;

int COrvoCalDxlSettingsSheet::DoEdit(CString &strText, CCalendarSettings &settings) {
  // Every page is loaded before the sheet opens: a page the user never visits gets no window, and
  // its members are still stored after OK.
  m_pageGeneral.LoadFromSettings(strText, settings);
  m_pageDisp.LoadFromSettings(settings);
  m_pageYM.LoadFromSettings(settings);
  m_pageWeek.LoadFromSettings(settings);
  m_pageDay.LoadFromSettings(settings);
  m_pageHoliday.LoadFromSettings(settings);

  const int nResult = static_cast<int>(DoModal());
  if (nResult != IDOK) return nResult;

  // The pages store into copies: a store that fails on the way leaves the caller's as they were.
  CString strNewText = strText;
  CCalendarSettings newSettings = settings;
  m_pageGeneral.StoreToSettings(strNewText, newSettings);
  m_pageDisp.StoreToSettings(newSettings);
  m_pageYM.StoreToSettings(newSettings);
  m_pageWeek.StoreToSettings(newSettings);
  m_pageDay.StoreToSettings(newSettings);
  m_pageHoliday.StoreToSettings(newSettings);
  strText = strNewText;
  settings = newSettings;
  return IDOK;
}
