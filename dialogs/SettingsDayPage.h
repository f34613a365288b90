// The fifth page: how today is marked, its colour, room for six week rows, and the old
// calendar's lines under the dates.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

class CSettingsDayPage : public CPropertyPage {
  DECLARE_DYNCREATE(CSettingsDayPage)
 public:
  CSettingsDayPage();
  ~CSettingsDayPage() override;

  void LoadFromSettings(const CCalendarSettings &settings);
  void StoreToSettings(CCalendarSettings &settings) const;

  COLORREF m_crToday;
  int m_bSixWeeks;
  int m_nTodayStyleIndex;
  int m_nLunarStyleIndex;  // selected index of the lunar style's combo box

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  void OnTodayColor();
  DECLARE_MESSAGE_MAP()
};
