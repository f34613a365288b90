#include "calendar/CalendarMonth.h"

#include "settings/DefaultHolidays.h"
#include "settings/SettingStyles.h"

int CalendarMonth::MarkHoliday(int nMonth, int nCode) {
  long long llDay = nCode;
  if (llDay < 0) {
    // -(10 * occurrence + weekday): step from the first such weekday of the month.
    const long long llOccurrence = -llDay / 10;
    const long long llWeekday = -llDay % 10;
    llDay = llWeekday - DayOfWeek(m_nYear, nMonth, 1) + 1;
    if (llDay <= 0) llDay += 7;
    if (llOccurrence >= 2) llDay += 7 * (llOccurrence - 1);
  }
  // Not checked against the month's length: a missing fifth weekday up to day 31 lands in a
  // slot that is never shown but still counts for the bridge test.
  if (nMonth < 1 || nMonth > 12 || llDay < 1 || llDay > 31) return -1;
  m_abHoliday[nMonth - 1][llDay - 1] = TRUE;
  return static_cast<int>(llDay);
}

BOOL CalendarMonth::IsHoliday(int nMonth, int nDay) const {
  if (nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31) return FALSE;
  return m_abHoliday[nMonth - 1][nDay - 1] == TRUE;
}

void CalendarMonth::ApplyHolidays(const CWordArray &arrRules) {
  // The bounds below use the target month's length for the rules of every month.
  const int nLength = GetDaysInMonth();
  ClearHolidays();
  const bool bByLaw = m_nHolidayCalendar == kHolidaysByLaw;
  // The law's days come first, so that the user's rules see them as flags set before.
  if (bByLaw) MarkNationalHolidays();
  for (INT_PTR i = 0; i < arrRules.GetSize(); ++i) {
    const HolidayRule wRule = arrRules.GetAt(i);
    // The factory rules only approximate the law; with the law on they would add wrong days.
    if (bByLaw && IsDefaultHoliday(wRule)) continue;
    const int nMonth = GetRuleMonth(wRule);
    const int nDay = MarkHoliday(nMonth, GetRuleDayCode(wRule));
    if (nDay == -1) continue;
    // MarkHoliday vouched for the month, and every day flagged below lies within 1 to 31.
    const auto FlagDay = [&](int nFlagDay) { m_abHoliday[nMonth - 1][nFlagDay - 1] = TRUE; };
    if (DayOfWeek(m_nYear, nMonth, nDay) == 0 && nDay < nLength) FlagDay(nDay + 1);
    if (!m_bBridgeHolidays) continue;
    if (nDay >= 3 && IsHoliday(nMonth, nDay - 2)) FlagDay(nDay - 1);
    if (nDay + 2 <= nLength && IsHoliday(nMonth, nDay + 2)) FlagDay(nDay + 1);
  }
}
