// The fifth page: how today is marked, its colour, and room for six week rows.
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

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  void OnTodayColor();
  DECLARE_MESSAGE_MAP()
};
