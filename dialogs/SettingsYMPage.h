// The third page: the title's year and month styles, alignment, order, font and colour.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

class CSettingsYMPage : public CPropertyPage {
  DECLARE_DYNCREATE(CSettingsYMPage)
 public:
  CSettingsYMPage();
  ~CSettingsYMPage() override;

  void LoadFromSettings(const CCalendarSettings &settings);
  void StoreToSettings(CCalendarSettings &settings) const;

  LOGFONT m_lfTitle;
  COLORREF m_crTitle;
  int m_nMonthStyleIndex;
  int m_nYearStyleIndex;
  int m_nTitleAlign;
  BOOL m_bSwapYearMonth;
  BOOL m_bEraByDate;  // the era in force for the month

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  void OnTitleFont();
  DECLARE_MESSAGE_MAP()
};
