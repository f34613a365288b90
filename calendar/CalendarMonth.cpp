/*
 * Starts a month model with no holidays flagged, then copies in the settings that its labels, week
 * rows and holiday flags are worked out from.
 */
#include "calendar/CalendarMonth.h"

#include <cstddef>

#include "settings/SettingStyles.h"

CalendarMonth::CalendarMonth()
    : m_nOffset(0),
      m_nWeekStart(0),
      m_nYearStyle(kYearNone),
      m_nMonthStyle(kMonthNone),
      m_nWeekdayStyle(kWeekdayNone),
      m_bBridgeHolidays(TRUE),
      m_nHolidayCalendar(kHolidaysRulesOnly),
      m_bEraByDate(FALSE) {
  // Thirteen 32-bit fields, then the 12 x 31 flags row after row; nothing hidden in between.
  static_assert(offsetof(CalendarMonth, m_nMonth) == 5 * 4);
  static_assert(offsetof(CalendarMonth, m_bBridgeHolidays) == 10 * 4);
  static_assert(offsetof(CalendarMonth, m_bEraByDate) == 12 * 4);
  static_assert(offsetof(CalendarMonth, m_abHoliday) == 13 * 4);
  ReadToday();
  ClearHolidays();
}

// IsHoliday compares with TRUE, so a flag must hold exactly TRUE or FALSE.
void CalendarMonth::ClearHolidays() {
  for (auto &abMonth : m_abHoliday) {
    for (BOOL &bDay : abMonth) bDay = FALSE;
  }
}

void CalendarMonth::ApplySettings(const CCalendarSettings &settings) {
  m_nWeekStart = settings.m_nWeekStart;
  m_nYearStyle = settings.m_nYearStyle;
  m_nMonthStyle = settings.m_nMonthStyle;
  m_nWeekdayStyle = settings.m_nWeekdayStyle;
  m_bBridgeHolidays = settings.m_bBridgeHolidays;
  m_nHolidayCalendar = settings.m_nHolidayCalendar;
  m_bEraByDate = settings.m_bEraByDate;
  // Last, because it reads the bridge flag and holiday calendar copied above; the target month
  // must be set by now too, since the flags are for its year.
  ApplyHolidays(settings.m_arrHolidays);
}
