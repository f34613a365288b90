#include "afx/AfxGregorian.h"

namespace {

const int g_anDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

BOOL AfxIsLeapYear(long long llYear) {
  return llYear % 4 == 0 && (llYear % 100 != 0 || llYear % 400 == 0);
}

int AfxGetDaysInMonth(long long llYear, int nMonth) {
  if (nMonth < 1 || nMonth > 12) return 0;
  return g_anDaysPerMonth[nMonth - 1] + (nMonth == 2 && AfxIsLeapYear(llYear) ? 1 : 0);
}

int AfxGetDayOfWeek(int nYear, int nMonth, int nDay) {
  // A congruence of Zeller's kind: January and February count as months 13 and 14 of the
  // year before. In 64 bits nothing of the int range overflows.
  long long llYear = nYear;
  long long llMonth = nMonth;
  if (llMonth < 3) {
    --llYear;
    llMonth += 12;
  }
  const long long llSum =
      llYear + llYear / 4 - llYear / 100 + llYear / 400 + (13 * llMonth + 8) / 5 + nDay;
  // The sum is negative only for years before -8 or days before 1; the result stays 0 to 6.
  return static_cast<int>((llSum % 7 + 7) % 7);
}
