/*
 * Adds the remaining defaults to those of the base class, which must run first because the holiday
 * colour is copied from its Sunday colour; the holiday list is emptied before filling, so a
 * repeated call does not double it.
 */
#include "settings/CalendarSettings.h"

#include "settings/DefaultHolidays.h"

CCalendarSettings::~CCalendarSettings() = default;

void CCalendarSettings::SetDefaults() {
  CCalendarBaseSettings::SetDefaults();
  m_bSwapYearMonth = FALSE;
  m_crShadow = 0xC0C0C0;
  m_nBackground = 0;
  m_nBitmapPlacement = 1;
  m_strBitmapPath = "";
  m_bBridgeHolidays = TRUE;
  m_nWeekStart = 0;
  m_nRestDay = 0;
  m_arrHolidays.SetSize(0);
  for (HolidayRule wRule : g_awDefaultHolidays) m_arrHolidays.Add(wRule);
  m_crHoliday = m_crSunday;
  m_nHolidayCalendar = 0;
  m_bEraByDate = FALSE;
}
