// A holiday rule is one 16-bit word: the month in the high byte and a signed day code in the
// low byte, 1 to 31 for a fixed day or -(10 * n + w) for the nth weekday w of the month.
#pragma once

#include <afx.h>

typedef WORD HolidayRule;

constexpr int GetRuleMonth(HolidayRule wRule) { return wRule >> 8; }

constexpr int GetRuleDayCode(HolidayRule wRule) { return static_cast<signed char>(wRule & 0xFF); }

constexpr HolidayRule MakeFixedRule(int nMonth, int nDay) {
  return static_cast<HolidayRule>(((nMonth & 0xFF) << 8) | (nDay & 0xFF));
}

constexpr HolidayRule MakeWeekdayRule(int nMonth, int nOccurrence, int nWeekday) {
  return MakeFixedRule(nMonth, -(10 * nOccurrence + nWeekday));
}
