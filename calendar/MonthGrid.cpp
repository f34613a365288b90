#include "calendar/CalendarMonth.h"

#include "calendar/MonthCarry.h"

namespace {

const int g_anDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int CalendarMonth::DaysInMonth(int nYear, int nMonth) {
  // A month outside 1 to 12 counts as the month it names after carrying into the year.
  long long llYear = nYear;
  long long llMonth = nMonth;
  CarryMonth(llYear, llMonth);
  const bool bLeap = llYear % 4 == 0 && (llYear % 100 != 0 || llYear % 400 == 0);
  return g_anDaysPerMonth[llMonth - 1] + (llMonth == 2 && bLeap ? 1 : 0);
}

int CalendarMonth::GetDaysInMonth() const { return DaysInMonth(m_nYear, m_nMonth); }

int CalendarMonth::DayOfWeek(int nYear, int nMonth, int nDay) {
  // January and February count as months 13 and 14 of the year before.
  long long llYear = nYear;
  long long llMonth = nMonth;
  if (llMonth < 3) {
    --llYear;
    llMonth += 12;
  }
  const long long llSum =
      llYear + llYear / 4 - llYear / 100 + llYear / 400 + (13 * llMonth + 8) / 5 + nDay;
  // The sum is negative only for years before -8 or days before 1; the result stays an index.
  return static_cast<int>((llSum % 7 + 7) % 7);
}

int CalendarMonth::GetFirstWeekday() const { return DayOfWeek(m_nYear, m_nMonth, 1); }

int CalendarMonth::GetWeekRows() const {
  const int nDays = GetDaysInMonth();
  const int nWeeks = nDays / 7;
  const int nRest = nDays % 7;
  // Only a damaged stream holds another week start; Sunday is the safe reading.
  const int nWeekStart = m_nWeekStart >= 0 && m_nWeekStart <= 6 ? m_nWeekStart : 0;
  const int nColumn = (GetFirstWeekday() + 7 - nWeekStart) % 7;
  const int nSpan = nColumn + nRest;
  if (nSpan <= 0) return nWeeks;
  return nSpan <= 7 ? nWeeks + 1 : nWeeks + 2;
}
