/*
 * Starts a month model on the current month, with its labels hidden and no holidays flagged.
 */
#include "calendar/CalendarMonth.h"

CalendarMonth::CalendarMonth()
    : m_nOffset(0),
      m_nWeekStart(0),
      m_nYearStyle(-1),
      m_nMonthStyle(-1),
      m_nWeekdayStyle(-1),
      m_bBridgeHolidays(TRUE),
      m_nHolidayCalendar(0),
      m_bEraByDate(FALSE) {
  // Ends in Normalize, which adds m_nOffset, so the offset must be set before this call.
  ReadToday();
  ClearHolidays();
}

void CalendarMonth::ClearHolidays() {
  for (auto &abMonth : m_abHoliday) {
    for (BOOL &bDay : abMonth) bDay = FALSE;
  }
}
