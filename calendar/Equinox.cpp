#include "calendar/Equinox.h"

namespace {

// The approximation: constant day + 0.242194 * (year - 1980) - leap days counted from a base
// year, cut to a whole day. In millionths of a day, so every build gives the same day.
struct CEquinoxSpan {
  int m_nFirstYear;
  int m_nLastYear;
  long long m_llVernal;
  long long m_llAutumnal;
  int m_nLeapBase;
};

constexpr long long kMicroDay = 1000000;
constexpr long long kYearDrift = 242194;
constexpr int kDriftBase = 1980;

constexpr CEquinoxSpan kSpans[] = {
    {1900, 1979, 20835700, 23258800, 1983},
    {1980, 2099, 20843100, 23248800, 1980},
    {2100, 2150, 21851000, 24248800, 1980},
};

int EquinoxDay(int nYear, long long CEquinoxSpan::*pllConstant) {
  for (const CEquinoxSpan &span : kSpans) {
    if (nYear < span.m_nFirstYear || nYear > span.m_nLastYear) continue;
    // The leap days truncate toward zero before the base year too, as the published form does.
    const long long llLeapDays = (nYear - span.m_nLeapBase) / 4;
    return static_cast<int>(
        (span.*pllConstant + kYearDrift * (nYear - kDriftBase) - kMicroDay * llLeapDays) / kMicroDay);
  }
  return 0;
}

}  // namespace

int VernalEquinoxDay(int nYear) { return EquinoxDay(nYear, &CEquinoxSpan::m_llVernal); }

int AutumnalEquinoxDay(int nYear) { return EquinoxDay(nYear, &CEquinoxSpan::m_llAutumnal); }
