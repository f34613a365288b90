#include <climits>
#include <iterator>

#include "CalendarFixture.h"

namespace {

TEST(MonthGridTest, DayOfWeekOfKnownDates) {
  struct {
    int nYear, nMonth, nDay, nWeekday;
  } const aCases[] = {
      {2003, 1, 1, 3}, {2000, 2, 29, 2}, {2003, 3, 2, 0}, {2003, 6, 15, 0}, {1989, 1, 8, 0},
      {1, 1, 1, 1},    {2003, 2, 30, 0},  // past the end: the weekday of March 2
      {2003, 3, 0, 5},                    // day 0: the weekday of February 28
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "-" << c.nMonth << "-" << c.nDay);
    EXPECT_EQ(CalendarMonth::DayOfWeek(c.nYear, c.nMonth, c.nDay), c.nWeekday);
  }
}

TEST(MonthGridTest, CalendarRunsWithoutGapsFromYearOne) {
  // Walking day by day, every next date is the next weekday and every month has its length.
  int nExpected = CalendarMonth::DayOfWeek(1, 1, 1);
  for (int nYear = 1; nYear <= 2500; ++nYear) {
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
      const int nDays = CalendarMonth::DaysInMonth(nYear, nMonth);
      ASSERT_EQ(CalendarMonth::DayOfWeek(nYear, nMonth, nDays + 1), (nExpected + nDays) % 7)
          << nYear << "-" << nMonth;
      for (int nDay = 1; nDay <= nDays; ++nDay) {
        ASSERT_EQ(CalendarMonth::DayOfWeek(nYear, nMonth, nDay), nExpected) << nYear << "-" << nMonth << "-" << nDay;
        nExpected = (nExpected + 1) % 7;
      }
    }
  }
  // 400 Gregorian years are exactly 20871 weeks.
  EXPECT_EQ(CalendarMonth::DayOfWeek(2003, 6, 15), CalendarMonth::DayOfWeek(2403, 6, 15));
}

TEST(MonthGridTest, DaysInMonthFollowsTheGregorianLeapRule) {
  struct {
    int nYear, nMonth, nDays;
  } const aCases[] = {
      {2000, 2, 29}, {2004, 2, 29}, {1900, 2, 28}, {2003, 2, 28}, {2100, 2, 28}, {2400, 2, 29},
      {2003, 1, 31}, {2003, 4, 30}, {2003, 6, 30}, {2003, 9, 30}, {2003, 11, 30}, {2003, 12, 31},
      // Outside 1 to 12 the month counts on into the neighbouring years.
      {2003, 13, 31}, {2003, 14, 29}, {2003, 0, 31}, {2004, -10, 28}, {2006, -22, 29},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth);
    EXPECT_EQ(CalendarMonth::DaysInMonth(c.nYear, c.nMonth), c.nDays);
  }
}

TEST(MonthGridTest, ArgumentsFromAnywhereStayInRange) {
  const int anValues[] = {INT_MIN, INT_MIN + 1, -1000000, -9, -1, 0, 1, 13, 1000000, INT_MAX};
  for (const int nYear : anValues) {
    for (const int nMonth : anValues) {
      SCOPED_TRACE(testing::Message() << nYear << "/" << nMonth);
      const int nDays = CalendarMonth::DaysInMonth(nYear, nMonth);
      EXPECT_GE(nDays, 28);
      EXPECT_LE(nDays, 31);
      for (const int nDay : anValues) {
        const int nWeekday = CalendarMonth::DayOfWeek(nYear, nMonth, nDay);
        ASSERT_GE(nWeekday, 0);
        ASSERT_LE(nWeekday, 6);
      }
    }
  }
}

using WeekRowsTest = CalendarFixture;

TEST_F(WeekRowsTest, RowsOfKnownMonths) {
  struct {
    int nYear, nMonth, nDays, nFirstWeekday, nWeekStart, nRows;
  } const aCases[] = {
      {2009, 2, 28, 0, 0, 4},  {2003, 8, 31, 5, 0, 6},  {2003, 11, 30, 6, 0, 6},       {2003, 3, 31, 6, 0, 6},
      {2003, 6, 30, 0, 0, 5},  {2009, 2, 28, 0, 1, 5},  {2003, 6, 30, 0, 1, 6},        {2003, 6, 30, 0, 2, 5},
      // A damaged week start counts as Sunday.
      {2009, 2, 28, 0, -1, 4}, {2009, 2, 28, 0, 7, 4},  {2009, 2, 28, 0, INT_MIN, 4}, {2003, 6, 30, 0, INT_MAX, 5},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth << " from " << c.nWeekStart);
    SetTarget(c.nYear, c.nMonth);
    ApplySetting(&CCalendarSettings::m_nWeekStart, c.nWeekStart);
    EXPECT_EQ(m_month.GetDaysInMonth(), c.nDays);
    EXPECT_EQ(m_month.GetFirstWeekday(), c.nFirstWeekday);
    EXPECT_EQ(m_month.GetWeekRows(), c.nRows);
  }
}

// Rows for each week start, Sunday to Saturday, of months whose 1st falls on different days.
TEST_F(WeekRowsTest, RowsForEveryWeekStart) {
  struct {
    int nYear, nMonth;
    int anRows[7];
  } const aCases[] = {
      {2009, 2, {4, 5, 5, 5, 5, 5, 5}},   // 28 days from a Sunday
      {2010, 2, {5, 4, 5, 5, 5, 5, 5}},   // 28 days from a Monday
      {2004, 2, {5, 5, 5, 5, 5, 5, 5}},   // 29 days from a Sunday
      {2003, 6, {5, 6, 5, 5, 5, 5, 5}},   // 30 days from a Sunday
      {2003, 11, {6, 5, 5, 5, 5, 5, 5}},  // 30 days from a Saturday
      {2003, 8, {6, 5, 5, 5, 5, 5, 6}},   // 31 days from a Friday
      {2003, 3, {6, 6, 5, 5, 5, 5, 5}},   // 31 days from a Saturday
  };
  for (const auto &c : aCases) {
    SetTarget(c.nYear, c.nMonth);
    for (int nWeekStart = 0; nWeekStart < 7; ++nWeekStart) {
      ApplySetting(&CCalendarSettings::m_nWeekStart, nWeekStart);
      EXPECT_EQ(m_month.GetWeekRows(), c.anRows[nWeekStart]) << c.nYear << "/" << c.nMonth << " from " << nWeekStart;
    }
  }
}

// Laid out day by day, a new row begins at every week start after the 1st: the rows counted
// so hold every month of eight years for every week start.
TEST_F(WeekRowsTest, RowsHoldEveryDayForEveryWeekStart) {
  for (int nYear = 2003; nYear <= 2010; ++nYear) {
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
      SetTarget(nYear, nMonth);
      for (int nWeekStart = 0; nWeekStart < 7; ++nWeekStart) {
        ApplySetting(&CCalendarSettings::m_nWeekStart, nWeekStart);
        int nRows = 1;
        for (int nDay = 2; nDay <= CalendarMonth::DaysInMonth(nYear, nMonth); ++nDay) {
          if (CalendarMonth::DayOfWeek(nYear, nMonth, nDay) == nWeekStart) ++nRows;
        }
        EXPECT_EQ(m_month.GetWeekRows(), nRows) << nYear << "/" << nMonth << " from " << nWeekStart;
      }
    }
  }
}

}  // namespace
