#include "calendar/LunisolarYear.h"

#include <cmath>

#include "calendar/DeltaT.h"
#include "calendar/MoonPhase.h"
#include "calendar/SunLongitude.h"

namespace {

// From the winter solstice before the year to the one at its end and the next: 25 terms.
constexpr int kTerms = 25;
constexpr int kTermsAYear = 12;
constexpr double kMeanTermSpacing = 365.2422 / kTermsAYear;

int NewMoonDay(int k) { return JstDayNumber(NewMoonJde(k)); }

}  // namespace

int DayNumber(int nYear, int nMonth, int nDay) {
  const int a = (14 - nMonth) / 12;
  const int y = nYear + 4800 - a;
  const int m = nMonth + 12 * a - 3;
  return nDay + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

int JstDayNumber(double dJde) {
  const double dYear = 2000 + (dJde - 2451544.5) / 365.2425;
  const double dUt = dJde - DeltaTSeconds(dYear) / 86400;
  // A Julian day starts at noon; the JST day at 15:00 UT of the day before.
  return static_cast<int>(std::floor(dUt + 0.5 + 9.0 / 24));
}

void CLunisolarYear::Compute(int nYear) {
  int anTermDay[kTerms];
  double dJde = SunLongitudeJde(270, DayNumber(nYear - 1, 12, 21));
  for (int i = 0; i < kTerms; ++i) {
    if (i > 0) dJde = SunLongitudeJde(270 + 30 * (i % kTermsAYear), dJde + kMeanTermSpacing);
    anTermDay[i] = JstDayNumber(dJde);
  }

  // The months start from the one that holds the first solstice and run past the last one.
  int k = MeanLunationBefore(DayNumber(nYear - 1, 12, 21)) + 2;
  while (NewMoonDay(k) > anTermDay[0]) --k;
  m_nMonths = 0;
  m_anStart[0] = NewMoonDay(k);
  while (m_nMonths < kMaxMonths && m_anStart[m_nMonths] <= anTermDay[kTerms - 1]) {
    m_anStart[++m_nMonths] = NewMoonDay(++k);
  }

  // For each month, whether a principal term falls in it; the solstices' months.
  bool abHoldsTerm[kMaxMonths] = {};
  int anSolsticeMonth[3] = {};
  for (int i = 0, nMonth = 0; i < kTerms; ++i) {
    while (nMonth + 1 < m_nMonths && m_anStart[nMonth + 1] <= anTermDay[i]) ++nMonth;
    abHoldsTerm[nMonth] = true;
    if (i % kTermsAYear == 0) anSolsticeMonth[i / kTermsAYear] = nMonth;
  }

  // Month 11 holds the solstice; of 13 months to the next one, the first without a principal
  // term is the leap month and repeats the number before it.
  for (int nSegment = 0; nSegment < 2; ++nSegment) {
    const int nFirst = anSolsticeMonth[nSegment], nEnd = anSolsticeMonth[nSegment + 1];
    bool bLeapDue = nEnd - nFirst == kTermsAYear + 1;
    int nNumber = 10;
    for (int i = nFirst; i < nEnd; ++i) {
      const bool bLeap = bLeapDue && i > nFirst && !abHoldsTerm[i];
      if (bLeap) {
        bLeapDue = false;
      } else {
        nNumber = nNumber % 12 + 1;
      }
      m_anNumber[i] = static_cast<signed char>(nNumber);
      m_abLeap[i] = bLeap;
    }
  }
  // Only the months between the first and the last solstice carry numbers.
  m_nMonths = anSolsticeMonth[2];
  m_nYear = nYear;
}

bool CLunisolarYear::Find(int nDayNumber, CLunisolarDate &date) const {
  if (m_nMonths == 0 || nDayNumber < m_anStart[0] || nDayNumber >= m_anStart[m_nMonths]) return false;
  int i = 0;
  while (m_anStart[i + 1] <= nDayNumber) ++i;
  date.nMonth = m_anNumber[i];
  date.bLeap = m_abLeap[i];
  date.nDay = nDayNumber - m_anStart[i] + 1;
  date.nRokuyo = (date.nMonth + date.nDay - 2) % 6;
  return true;
}
