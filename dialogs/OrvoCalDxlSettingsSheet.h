// The settings sheet of one chip: six pages over a copy of the chip's text and settings, which
// take the pages' values after OK.
#pragma once

#include <afx.h>

#include "dialogs/SettingsDayPage.h"
#include "dialogs/SettingsDispPage.h"
#include "dialogs/SettingsGeneralPage.h"
#include "dialogs/SettingsHolidayPage.h"
#include "dialogs/SettingsWeekPage.h"
#include "dialogs/SettingsYMPage.h"
#include "settings/CalendarSettings.h"

class COrvoCalDxlSettingsSheet : public CPropertySheet {
  DECLARE_DYNAMIC(COrvoCalDxlSettingsSheet)
 public:
  COrvoCalDxlSettingsSheet(CWnd *pParentWnd, UINT iSelectPage);
  ~COrvoCalDxlSettingsSheet() override;

  // The modal result: IDOK, and then the text and settings hold what the pages show; IDCANCEL,
  // or -1 when the sheet could not open, and both are as they were.
  virtual int DoEdit(CString &strText, CCalendarSettings &settings);

  CSettingsGeneralPage m_pageGeneral;
  CSettingsDispPage m_pageDisp;
  CSettingsYMPage m_pageYM;
  CSettingsWeekPage m_pageWeek;
  CSettingsDayPage m_pageDay;
  CSettingsHolidayPage m_pageHoliday;

 protected:
  DECLARE_MESSAGE_MAP()
};
