#include "calendar/CalendarMonth.h"

#include "settings/MonthCarry.h"

int CalendarMonth::DaysInMonth(int nYear, int nMonth) {
  // A month outside 1 to 12 counts as the month it names after carrying into the year.
  long long llYear = nYear;
  long long llMonth = nMonth;
  CarryMonth(llYear, llMonth);
  return AfxGetDaysInMonth(llYear, static_cast<int>(llMonth));
}

int CalendarMonth::GetDaysInMonth() const { return DaysInMonth(m_nYear, m_nMonth); }

int CalendarMonth::DayOfWeek(int nYear, int nMonth, int nDay) { return AfxGetDayOfWeek(nYear, nMonth, nDay); }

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
