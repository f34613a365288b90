// The fourth page: the weekday header's style and font, the week start, a rest day instead of
// Sunday, and the Saturday and Sunday colours.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

class CSettingsWeekPage : public CPropertyPage {
  DECLARE_DYNCREATE(CSettingsWeekPage)
 public:
  CSettingsWeekPage();
  ~CSettingsWeekPage() override;

  void LoadFromSettings(const CCalendarSettings &settings);
  // A week start outside Sunday to Saturday, or a rest day no item stands for, stores 0.
  void StoreToSettings(CCalendarSettings &settings) const;

  LOGFONT m_lfWeekday;
  COLORREF m_crSaturday;
  COLORREF m_crSunday;
  CComboBox m_comboRestDay;
  int m_nWeekdayStyleIndex;
  int m_bUseRestDay;
  int m_nRestDayIndex;   // 0 Monday to 5 Saturday
  int m_nWeekStartIndex;

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  BOOL OnInitDialog() override;
  void OnWeekdayFont();
  void OnSaturdayColor();
  void OnSundayColor();
  void OnRestDayCheck();
  DECLARE_MESSAGE_MAP()
};
