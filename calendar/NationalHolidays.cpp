/*
 * Flags the national holidays of m_nYear by laying its days out in one row and passing over them.
 * The table's days are marked first, then the substitutes for Sundays, and last the days between
 * two holidays, each pass relying on the marks before it. Flags are only set here, so
 * ApplyHolidays clears them beforehand.
 */
#include "calendar/CalendarMonth.h"
#include "calendar/Equinox.h"
#include "calendar/NationalHolidayTable.h"

namespace {

constexpr int kMaxDaysInYear = 366;

// The day of the month a holiday falls on in a year; 0 when the year has no such day.
int ResolveNationalDay(const CNationalHoliday &holiday, int nYear) {
  switch (holiday.m_eDay) {
    case kFixedDay:
      return holiday.m_nDay;
    case kNthMonday: {
      // With Sunday as 0, a month starting on Wednesday (3) gives 1 + 5 % 7 = 6, and its second
      // Monday is the 13th.
      const int nFirstMonday = 1 + (8 - CalendarMonth::DayOfWeek(nYear, holiday.m_nMonth, 1)) % 7;
      return nFirstMonday + 7 * (holiday.m_nDay - 1);
    }
    case kVernalEquinox:
      return VernalEquinoxDay(nYear);
    case kAutumnalEquinox:
      return AutumnalEquinoxDay(nYear);
  }
  return 0;
}

}  // namespace

void CalendarMonth::MarkNationalHolidays() {
  // The year's days in a row, so that the day rules may cross from one month into the next.
  struct CYearDay {
    int m_nMonth;
    int m_nDay;
    long long m_llDate;
    bool m_bNational;
    bool m_bSubstitute;
  };
  CYearDay aDays[kMaxDaysInYear] = {};
  int anFirstOfMonth[12];
  int nDays = 0;
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    anFirstOfMonth[nMonth - 1] = nDays;
    for (int nDay = 1; nDay <= DaysInMonth(m_nYear, nMonth); ++nDay, ++nDays) {
      aDays[nDays].m_nMonth = nMonth;
      aDays[nDays].m_nDay = nDay;
      aDays[nDays].m_llDate = m_nYear * 10000LL + nMonth * 100 + nDay;
    }
  }
  for (const CNationalHoliday &holiday : g_aNationalHolidays) {
    if (m_nYear < holiday.m_nFirstYear || m_nYear > holiday.m_nLastYear) continue;
    const int nDay = ResolveNationalDay(holiday, m_nYear);
    // Drops the 0 that an equinox gives outside its covered years, which would index the day
    // before the month.
    if (nDay < 1 || nDay > DaysInMonth(m_nYear, holiday.m_nMonth)) continue;
    aDays[anFirstOfMonth[holiday.m_nMonth - 1] + nDay - 1].m_bNational = true;
  }

  const int nFirstWeekday = DayOfWeek(m_nYear, 1, 1);
  const auto IsSunday = [&](int i) { return (nFirstWeekday + i) % 7 == 0; };
  for (int i = 0; i < nDays; ++i) {
    if (!aDays[i].m_bNational || !IsSunday(i) || aDays[i].m_llDate < kSubstituteSince) continue;
    int nNext = i + 1;
    // On Sunday 3 May 2009 the next two days are holidays themselves, so the substitute moves on
    // to 6 May.
    if (aDays[i].m_llDate >= kAmendedDayRulesSince) {
      while (nNext < nDays && aDays[nNext].m_bNational) ++nNext;
    }
    if (nNext < nDays) aDays[nNext].m_bSubstitute = true;
  }

  for (int i = 0; i < nDays; ++i) {
    const CYearDay &day = aDays[i];
    bool bHoliday = day.m_bNational || day.m_bSubstitute;
    // Only national days count as neighbours, not substitutes: 22 September 2009 lies between the
    // third Monday, the 21st, and the equinox on the 23rd.
    if (!bHoliday && i > 0 && i + 1 < nDays && aDays[i - 1].m_bNational && aDays[i + 1].m_bNational &&
        day.m_llDate >= kCitizensHolidaySince) {
      bHoliday = day.m_llDate >= kAmendedDayRulesSince || !IsSunday(i);
    }
    if (bHoliday) m_abHoliday[day.m_nMonth - 1][day.m_nDay - 1] = TRUE;
  }
}
