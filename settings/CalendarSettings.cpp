#include "settings/CalendarSettings.h"

#include "settings/HolidayRule.h"

namespace {

// The factory holiday list, in the order the user first sees it.
constexpr HolidayRule kDefaultHolidays[] = {
    MakeFixedRule(1, 1),   MakeWeekdayRule(1, 2, 1), MakeFixedRule(2, 11),
    MakeFixedRule(3, 21),  MakeFixedRule(4, 29),     MakeFixedRule(5, 3),
    MakeFixedRule(5, 5),   MakeWeekdayRule(7, 3, 1), MakeWeekdayRule(9, 3, 1),
    MakeFixedRule(9, 23),  MakeWeekdayRule(10, 2, 1), MakeFixedRule(11, 3),
    MakeFixedRule(11, 23), MakeFixedRule(12, 23),
};

}  // namespace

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
  for (HolidayRule wRule : kDefaultHolidays) m_arrHolidays.Add(wRule);
  m_crHoliday = m_crSunday;
}
