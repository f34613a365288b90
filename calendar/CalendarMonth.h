// The month model of one chip: today, the target month, the label and week settings the
// layout copies in, and the holiday flags of the target year.
#pragma once

#include <afx.h>

class CalendarMonth {
 public:
  CalendarMonth();

  static int DaysInMonth(int nYear, int nMonth);
  int GetDaysInMonth() const;
  static int DayOfWeek(int nYear, int nMonth, int nDay);
  int GetFirstWeekday() const;
  int GetWeekRows() const;
  void ClearHolidays();

  void ReadToday();
  void SetMonthSpec(CString strSpec);
  void Normalize();
  void UpdateOffset();

  // The law's days first when m_nHolidayCalendar is 1, then the rules; the law supersedes the
  // factory rules.
  void ApplyHolidays(const CWordArray &arrRules);
  int MarkHoliday(int nMonth, int nCode);
  // Japan's national holidays by law in the target year, with their substitute days and the
  // days between two of them.
  void MarkNationalHolidays();
  BOOL IsHoliday(int nMonth, int nDay) const;

  CString GetYearLabel() const;
  CString GetMonthLabel() const;
  CString GetWeekdayLabel(int nWeekday) const;

  int m_nTodayYear;
  int m_nTodayMonth;
  int m_nTodayDay;
  int m_nOffset;
  int m_nYear;
  int m_nMonth;
  int m_nWeekStart;
  int m_nYearStyle;
  int m_nMonthStyle;
  int m_nWeekdayStyle;
  BOOL m_bBridgeHolidays;
  int m_nHolidayCalendar;  // copy of the settings' holiday calendar: 1 is Japan's by law
  BOOL m_bEraByDate;       // copy of the settings' era choice
  BOOL m_abHoliday[12][31];  // [month - 1][day - 1]
};
