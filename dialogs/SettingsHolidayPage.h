// The sixth page: the holiday rules, added and deleted one at a time, the bridge-day option
// and the holiday colour.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

class CSettingsHolidayPage : public CPropertyPage {
  DECLARE_DYNCREATE(CSettingsHolidayPage)
 public:
  CSettingsHolidayPage();
  ~CSettingsHolidayPage() override;

  void LoadFromSettings(const CCalendarSettings &settings);
  void StoreToSettings(CCalendarSettings &settings) const;

  CWordArray m_arrHolidays;  // in stored order; the list box sorts by text
  COLORREF m_crHoliday;
  CEdit m_editDay;
  CComboBox m_comboWeekNo;
  CComboBox m_comboWeekday;
  CListBox m_listHolidays;  // every item carries its word as item data
  int m_bBridgeHolidays;
  int m_bHolidayCalendar;  // Japan's national holidays by law before the list
  CString m_strMonth;
  CString m_strDay;
  int m_nDateKind;  // 0 a fixed day, 1 the nth weekday
  int m_nWeekdayIndex;
  int m_nWeekNoIndex;

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  BOOL OnInitDialog() override;
  void OnAddHoliday();
  void OnDeleteHoliday();
  void OnHolidayColor();
  void OnFixedDateRadio();
  void OnNthWeekdayRadio();
  void OnHolidayCalendarCheck();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL AddRuleLine(WORD wRule);  // FALSE when the list box did not take it
  void PutBackIntoEntry(WORD wRule);
  void ShowWhatTheListIs(BOOL bAddedToTheLaw);
};
