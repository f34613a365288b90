// The settings sheet of one chip: six pages over a scratch copy of the chip's text and
// settings, written back into the host's record after OK.
#pragma once

#include <afx.h>

#include "dialogs/SettingsDayPage.h"
#include "dialogs/SettingsDispPage.h"
#include "dialogs/SettingsGeneralPage.h"
#include "dialogs/SettingsHolidayPage.h"
#include "dialogs/SettingsWeekPage.h"
#include "dialogs/SettingsYMPage.h"
#include "plugin/HostRecords.h"

class COrvoCalDxlSettingsSheet : public CPropertySheet {
  DECLARE_DYNAMIC(COrvoCalDxlSettingsSheet)
 public:
  COrvoCalDxlSettingsSheet(CWnd *pParentWnd, UINT iSelectPage);
  ~COrvoCalDxlSettingsSheet() override;

  // IDOK once the record holds the new blocks; IDCANCEL when it was left as it was (Cancel,
  // no record, or new blocks that could not be made), -1 when the sheet could not open.
  virtual int DoEdit(HostEditData *pData);

  CSettingsGeneralPage m_pageGeneral;
  CSettingsDispPage m_pageDisp;
  CSettingsYMPage m_pageYM;
  CSettingsWeekPage m_pageWeek;
  CSettingsDayPage m_pageDay;
  CSettingsHolidayPage m_pageHoliday;

 protected:
  DECLARE_MESSAGE_MAP()
};
