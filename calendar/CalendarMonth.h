// The month model of one chip: today, the target month, the copies of the settings that its
// holidays, labels and week rows read, and the holiday flags of the target year.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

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
  // The target nOffset months from today's month.
  void SetOffset(int nOffset);
  // A fixed target month, its offset counted from today's.
  void SetTarget(int nYear, int nMonth);

  // What a layout pass takes from the settings, in the order the later steps need it: the week
  // start, the three label styles, the bridge flag, the law and era switches, then the holidays
  // of the target year from the rule list.
  void ApplySettings(const CCalendarSettings &settings);
  // The law's days first when the holiday calendar is Japan's, then the rules; the law
  // supersedes the factory rules.
  void ApplyHolidays(const CWordArray &arrRules);
  int MarkHoliday(int nMonth, int nCode);
  // Japan's national holidays by law in the target year, with their substitute days and the
  // days between two of them.
  void MarkNationalHolidays();
  BOOL IsHoliday(int nMonth, int nDay) const;

  CString GetYearLabel() const;
  CString GetMonthLabel() const;
  CString GetWeekdayLabel(int nWeekday) const;

  int GetTodayYear() const { return m_nTodayYear; }
  int GetTodayMonth() const { return m_nTodayMonth; }
  int GetTodayDay() const { return m_nTodayDay; }
  int GetOffset() const { return m_nOffset; }
  int GetYear() const { return m_nYear; }
  int GetMonth() const { return m_nMonth; }
  int GetWeekStart() const { return m_nWeekStart; }
  int GetYearStyle() const { return m_nYearStyle; }
  int GetMonthStyle() const { return m_nMonthStyle; }
  int GetWeekdayStyle() const { return m_nWeekdayStyle; }
  BOOL GetBridgeHolidays() const { return m_bBridgeHolidays; }
  int GetHolidayCalendar() const { return m_nHolidayCalendar; }
  BOOL GetEraByDate() const { return m_bEraByDate; }

 private:
  void Normalize();
  void UpdateOffset();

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
  int m_nHolidayCalendar;  // copy of the settings' holiday calendar
  BOOL m_bEraByDate;       // copy of the settings' era choice
  BOOL m_abHoliday[12][31];  // [month - 1][day - 1]
};
