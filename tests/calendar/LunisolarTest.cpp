/*
 * Compares the computed lunisolar calendar with tables of months and solar terms and with dates
 * written out by hand. Month rows are turned into day numbers, and CivilDate turns each day back
 * into a Gregorian date to ask GetLunisolarDate about. Separate cases check the new moon and sun
 * longitude computations beneath it, the limits of the covered range, and that answers do not
 * depend on the order of the questions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/CalendarMonth.h"
#include "calendar/Lunisolar.h"
#include "calendar/LunisolarYear.h"
#include "calendar/MoonPhase.h"
#include "calendar/SunLongitude.h"

namespace {

// One lunar month. It holds no length: the month runs until the first day of the row after it.
struct CMonthRow {
  int nYear, nMonth, nDay;  // the month's first day
  int nNumber;
  int nLeap;
  double dNewMoonTt;
  int nEspenakMeeusShift;  // where the product's delta T moves the first day
};

// The rows must be in date order without a gap, since each month's end is read from the next row.
const CMonthRow g_aMonths[] = {
#include "LunisolarTable.inc"
};

struct CTermRow {
  int nDegrees;
  double dTt;
};

const CTermRow g_aTerms[] = {
#include "SolarTermTable.inc"
};

constexpr int kRows = sizeof g_aMonths / sizeof g_aMonths[0];
constexpr double kSecondsADay = 86400;

// The Gregorian date of a Julian day number.
void CivilDate(int nDayNumber, int &nYear, int &nMonth, int &nDay) {
  // No year is longer than 366 days, so this never lands past the right year and the loop only has
  // to step forward. January 1, 2100 is day 109573 from 1800; divided by 366 that gives 299, so
  // the loop goes from 2099 to 2100. Days before 1800 are outside what this handles.
  nYear = 1800 + (nDayNumber - DayNumber(1800, 1, 1)) / 366;
  while (DayNumber(nYear + 1, 1, 1) <= nDayNumber) ++nYear;
  // The test for 12 comes first, so DayNumber is never asked for month 13.
  nMonth = 1;
  while (nMonth < 12 && DayNumber(nYear, nMonth + 1, 1) <= nDayNumber) ++nMonth;
  nDay = nDayNumber - DayNumber(nYear, nMonth, 1) + 1;
}

// Both ends of a month go through here, so a shifted first day also changes the length of the
// month before.
int FirstDay(const CMonthRow &row) { return DayNumber(row.nYear, row.nMonth, row.nDay) + row.nEspenakMeeusShift; }

TEST(LunisolarTest, EveryDayOf1900To2100MatchesTheEphemeris) {
  // The rows start with the month that holds 1900-01-01 and end with the one holding 2100-12-31.
  ASSERT_EQ(g_aMonths[0].nYear, 1900);
  int nChecked = 0;
  // The last row only closes the one before it and is not checked itself.
  for (int i = 0; i + 1 < kRows; ++i) {
    const CMonthRow &row = g_aMonths[i];
    for (int n = FirstDay(row); n < FirstDay(g_aMonths[i + 1]); ++n) {
      int nYear, nMonth, nDay;
      CivilDate(n, nYear, nMonth, nDay);
      CLunisolarDate date{};
      ASSERT_TRUE(GetLunisolarDate(nYear, nMonth, nDay, date)) << nYear << "-" << nMonth << "-" << nDay;
      // Lunar days count from 1. The expected rokuyo is (month + day - 2) % 6: 1/1 gives 0, and
      // 12/29 gives 39 % 6 = 3. A leap month uses its plain number.
      const int nLunarDay = n - FirstDay(row) + 1;
      if (date.nMonth != row.nNumber || date.bLeap != (row.nLeap != 0) || date.nDay != nLunarDay ||
          date.nRokuyo != (row.nNumber + nLunarDay - 2) % 6) {
        ADD_FAILURE() << nYear << "-" << nMonth << "-" << nDay << ": expected " << (row.nLeap ? "leap " : "")
                      << row.nNumber << "/" << nLunarDay << ", got " << (date.bLeap ? "leap " : "") << date.nMonth
                      << "/" << date.nDay << " rokuyo " << date.nRokuyo;
        // Stops at the first mismatch, as one misplaced month start would otherwise report a long
        // run of days.
        return;
      }
      ++nChecked;
    }
  }
  // The 201 years have 73414 days, so a table cut short cannot pass unnoticed.
  EXPECT_GT(nChecked, 73000);
}

TEST(LunisolarTest, NewMoonsAndPrincipalTermsStayCloseToTheEphemeris) {
  double dWorstMoon = 0, dWorstTerm = 0;
  for (const CMonthRow &row : g_aMonths) {
    // Numbers the new moon by mean months from the one at k = 0. A true new moon strays from the
    // mean by less than a day, far below half a month, so rounding finds the right k.
    const int k = static_cast<int>(std::lround((row.dNewMoonTt - 2451550.09766) / 29.530588861));
    dWorstMoon = std::fmax(dWorstMoon, std::fabs(NewMoonJde(k) - row.dNewMoonTt) * kSecondsADay);
  }
  for (const CTermRow &term : g_aTerms) {
    // Started a few days off, as the year's computation starts from a mean spacing.
    const double dJde = SunLongitudeJde(term.nDegrees, term.dTt + 3);
    // Both values are in days, so the difference is scaled to seconds for the limits below.
    dWorstTerm = std::fmax(dWorstTerm, std::fabs(dJde - term.dTt) * kSecondsADay);
  }
  EXPECT_LT(dWorstMoon, 20);
  EXPECT_LT(dWorstTerm, 30);  // 20 s measured, where 2 minutes would do
}

// Chosen around leap months and both ends of the range. Months 11 and leap 11 of 2033 both start
// with rokuyo 4, from (11 + 1 - 2) % 6.
TEST(LunisolarTest, KnownDates) {
  struct CCase {
    int nYear, nMonth, nDay;
    int nLunarMonth;
    bool bLeap;
    int nLunarDay;
    int nRokuyo;
  };
  const CCase aCases[] = {
      {2023, 3, 22, 2, true, 1, 1},     // 閏2月, a leap month counting as its number
      {2033, 12, 22, 11, true, 1, 4},   // 閏11月 of 2033-34
      {2033, 11, 22, 11, false, 1, 4},
      {2034, 1, 20, 12, false, 1, 5},
      {2024, 2, 10, 1, false, 1, 0},
      {2025, 1, 29, 1, false, 1, 0},
      {2026, 2, 17, 1, false, 1, 0},
      {2026, 2, 16, 12, false, 29, 3},
      {1873, 1, 1, 12, false, 3, 1},    // the first day of the Gregorian calendar in Japan
      {2200, 12, 31, 11, false, 25, 4},
  };
  for (const CCase &c : aCases) {
    CLunisolarDate date{};
    ASSERT_TRUE(GetLunisolarDate(c.nYear, c.nMonth, c.nDay, date)) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
    EXPECT_EQ(date.nMonth, c.nLunarMonth) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
    EXPECT_EQ(date.bLeap, c.bLeap) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
    EXPECT_EQ(date.nDay, c.nLunarDay) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
    EXPECT_EQ(date.nRokuyo, c.nRokuyo) << c.nYear << "-" << c.nMonth << "-" << c.nDay;
  }
}

TEST(LunisolarTest, RokuyoStartsEachMonthInTurn) {
  // 1月1日 先勝, 2月1日 友引, ... 6月1日 赤口, 7月1日 先勝: the first days of 2025's months,
  // 閏6月 among them.
  int nSeen = 0, nLeap = 0;
  // From one lunar new year up to the next, the end left out: 384 days, hence thirteen months.
  for (int n = DayNumber(2025, 1, 29); n < DayNumber(2026, 2, 17); ++n) {
    int nYear, nMonth, nDay;
    CivilDate(n, nYear, nMonth, nDay);
    CLunisolarDate date{};
    ASSERT_TRUE(GetLunisolarDate(nYear, nMonth, nDay, date));
    if (date.nDay != 1) continue;
    EXPECT_EQ(date.nRokuyo, (date.nMonth - 1) % 6) << "month " << date.nMonth << (date.bLeap ? " leap" : "");
    // The conditional picks which of the two counters is raised.
    ++(date.bLeap ? nLeap : nSeen);
  }
  EXPECT_EQ(nSeen, 12);
  EXPECT_EQ(nLeap, 1);
}

TEST(LunisolarTest, DaysOutsideTheRangeOrTheCalendarAreRefused) {
  const int aCases[][3] = {
      {1872, 12, 31}, {2201, 1, 1},  {2023, 2, 29}, {2024, 2, 30}, {2024, 4, 31}, {2024, 0, 1},
      {2024, 13, 1},  {2024, 1, 0},  {2024, 1, 32}, {-2024, 1, 1}, {0, 0, 0},
  };
  for (const auto &c : aCases) {
    CLunisolarDate date{7, true, 7, 7};
    EXPECT_FALSE(GetLunisolarDate(c[0], c[1], c[2], date)) << c[0] << "-" << c[1] << "-" << c[2];
  }
  CLunisolarDate date{};
  // The accepted neighbours of refused dates: a real February 29 and the first day of the range.
  EXPECT_TRUE(GetLunisolarDate(2024, 2, 29, date));
  EXPECT_TRUE(GetLunisolarDate(1873, 1, 1, date));
}

TEST(LunisolarTest, YearsAskedInTurnGiveWhatEachGivesAlone) {
  // More years than the cache keeps, asked day by day in turn, so each is computed again.
  const int aYears[] = {1873, 1900, 2033, 2034, 2100, 2200};
  struct CAnswer {
    int nMonth, nDay, nRokuyo;
    bool bLeap;
    bool operator==(const CAnswer &o) const {
      return nMonth == o.nMonth && nDay == o.nDay && nRokuyo == o.nRokuyo && bLeap == o.bLeap;
    }
  };
  // None of the six years is a leap year, so days 0 to 364 cover each of them completely.
  CAnswer aAlone[6][366], aInTurn[6][366];
  // A failed ASSERT leaves only this lambda, not the test, and needs it to return void; that is
  // why the answer goes out through a reference.
  const auto Ask = [&](int nYearIndex, int nDayOfYear, CAnswer &answer) {
    const int nYear = aYears[nYearIndex];
    int y, m, d;
    CivilDate(DayNumber(nYear, 1, 1) + nDayOfYear, y, m, d);
    CLunisolarDate date{};
    ASSERT_TRUE(GetLunisolarDate(y, m, d, date));
    answer = {date.nMonth, date.nDay, date.nRokuyo, date.bLeap};
  };
  // Stays within one year at a time, so consecutive questions can share its computed data; the
  // next loop changes year with every question.
  for (int y = 0; y < 6; ++y) {
    for (int d = 0; d < 365; ++d) Ask(y, d, aAlone[y][d]);
  }
  for (int d = 0; d < 365; ++d) {
    for (int y = 0; y < 6; ++y) Ask(y, d, aInTurn[y][d]);
  }
  for (int y = 0; y < 6; ++y) {
    for (int d = 0; d < 365; ++d) ASSERT_TRUE(aAlone[y][d] == aInTurn[y][d]) << aYears[y] << " day " << d;
  }
}

}  // namespace
