#include "calendar/Lunisolar.h"

#include "calendar/CalendarMonth.h"
#include "calendar/LunisolarYear.h"

namespace {

constexpr int kFirstYear = 1873;
constexpr int kLastYear = 2200;

// A few years, enough for a sheet of months across a new year; the oldest one gives way.
struct CYearCache {
  static constexpr int kYears = 4;
  CLunisolarYear m_aYears[kYears];
  int m_nNext = 0;

  const CLunisolarYear &Get(int nYear) {
    for (const CLunisolarYear &year : m_aYears) {
      if (year.m_nYear == nYear) return year;
    }
    CLunisolarYear &year = m_aYears[m_nNext];
    m_nNext = (m_nNext + 1) % kYears;
    year.Compute(nYear);
    return year;
  }
};

// One per thread, so that callers on several threads never share a year being computed.
thread_local CYearCache g_cache;

}  // namespace

bool GetLunisolarDate(int nYear, int nMonth, int nDay, CLunisolarDate &date) {
  if (nYear < kFirstYear || nYear > kLastYear || nMonth < 1 || nMonth > 12) return false;
  if (nDay < 1 || nDay > CalendarMonth::DaysInMonth(nYear, nMonth)) return false;
  return g_cache.Get(nYear).Find(DayNumber(nYear, nMonth, nDay), date);
}
