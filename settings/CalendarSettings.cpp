/*
 * Adds the factory values of the later fields to those of the base class.
 */
#include "settings/CalendarSettings.h"

#include "settings/DefaultHolidays.h"
#include "settings/SettingStyles.h"

CCalendarSettings::~CCalendarSettings() = default;

void CCalendarSettings::SetDefaults() {
  // Must run first, as the holiday colour below is copied from the Sunday colour set here.
  CCalendarBaseSettings::SetDefaults();
  m_bSwapYearMonth = FALSE;
  m_crShadow = 0xC0C0C0;
  m_nBackground = kBackgroundChipColour;
  m_nBitmapPlacement = kPlacementTiled;
  m_strBitmapPath = "";
  m_bBridgeHolidays = TRUE;
  m_nWeekStart = 0;
  m_nRestDay = 0;
  // Emptied first so that a repeated call does not list the holidays twice.
  m_arrHolidays.SetSize(0);
  for (HolidayRule wRule : g_awDefaultHolidays) m_arrHolidays.Add(wRule);
  m_crHoliday = m_crSunday;
  m_nHolidayCalendar = kHolidaysRulesOnly;
  m_bEraByDate = FALSE;
  m_nLunarStyle = kLunarNone;
}
