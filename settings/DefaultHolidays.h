// The factory holiday list: Japan's national holidays as fixed dates and nth Mondays.
#pragma once

#include <afx.h>

#include "settings/HolidayRule.h"

// In the order the user first sees them.
inline constexpr HolidayRule g_awDefaultHolidays[] = {
    MakeFixedRule(1, 1),   MakeWeekdayRule(1, 2, 1), MakeFixedRule(2, 11),
    MakeFixedRule(3, 21),  MakeFixedRule(4, 29),     MakeFixedRule(5, 3),
    MakeFixedRule(5, 5),   MakeWeekdayRule(7, 3, 1), MakeWeekdayRule(9, 3, 1),
    MakeFixedRule(9, 23),  MakeWeekdayRule(10, 2, 1), MakeFixedRule(11, 3),
    MakeFixedRule(11, 23), MakeFixedRule(12, 23),
};

constexpr bool IsDefaultHoliday(HolidayRule wRule) {
  for (HolidayRule wDefault : g_awDefaultHolidays) {
    if (wDefault == wRule) return true;
  }
  return false;
}
