#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "CalendarFixture.h"

namespace {

class HolidaysTest : public CalendarFixture {
 protected:
  // Every flagged slot of a month, hidden ones past its end included.
  std::vector<int> FlaggedDays(int nMonth) const {
    std::vector<int> v;
    for (int nDay = 1; nDay <= 31; ++nDay) {
      if (m_month.IsHoliday(nMonth, nDay)) v.push_back(nDay);
    }
    return v;
  }

  int CountFlags() const {
    int nCount = 0;
    for (int nMonth = 1; nMonth <= 12; ++nMonth) nCount += static_cast<int>(FlaggedDays(nMonth).size());
    return nCount;
  }

  void Apply(int nYear, int nMonth, const CWordArray &arrRules) {
    SetTarget(nYear, nMonth);
    m_month.ApplyHolidays(arrRules);
  }
};

TEST_F(HolidaysTest, DefaultRulesWithTheBridge) {
  struct {
    int nYear, nMonth;
    std::vector<int> vDays;
  } const aCases[] = {
      {2003, 1, {1, 13}},      {2003, 5, {3, 4, 5}},  {2003, 7, {21}},     {2003, 9, {15, 23}},
      {2003, 11, {3, 23, 24}}, {2009, 9, {21, 22, 23}}, {2009, 5, {3, 4, 5}}, {2003, 6, {}},
      {2003, 12, {23}},        {2003, 2, {11}},
  };
  const CWordArray arrRules = DefaultRules();
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth);
    Apply(c.nYear, c.nMonth, arrRules);
    EXPECT_EQ(FlaggedDays(c.nMonth), c.vDays);
  }
}

TEST_F(HolidaysTest, DefaultRulesInOtherYears) {
  // Other first weekdays, leap years and Sundays on fixed dates. A bridge day never gets a
  // substitute, even on a Sunday (May 4 2008), and nothing moves on to the next free day.
  struct {
    int nYear, nMonth;
    std::vector<int> vDays;
  } const aCases[] = {
      {2006, 1, {1, 2, 9}},   {2007, 2, {11, 12}},  {2004, 2, {11}},        {2004, 3, {21, 22}},
      {2007, 4, {29, 30}},    {2008, 5, {3, 4, 5}}, {2019, 7, {15}},        {2012, 9, {17, 23, 24}},
      {2007, 10, {8}},        {2006, 10, {9}},      {2007, 12, {23, 24}},
  };
  const CWordArray arrRules = DefaultRules();
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth);
    Apply(c.nYear, c.nMonth, arrRules);
    EXPECT_EQ(FlaggedDays(c.nMonth), c.vDays);
  }
  // February 29 2004 is a Sunday and the month's last day: no substitute slot 30.
  Apply(2004, 2, Rules({0x021D}));
  EXPECT_EQ(FlaggedDays(2), (std::vector<int>{29}));
}

TEST_F(HolidaysTest, WithoutTheBridgeOnlyNamedAndSubstituteDays) {
  ApplySetting(&CCalendarSettings::m_bBridgeHolidays, FALSE);
  Apply(2003, 5, DefaultRules());
  EXPECT_EQ(FlaggedDays(5), (std::vector<int>{3, 5}));
  Apply(2003, 11, DefaultRules());
  EXPECT_EQ(FlaggedDays(11), (std::vector<int>{3, 23, 24}));  // the substitute stays
  Apply(2009, 9, DefaultRules());
  EXPECT_EQ(FlaggedDays(9), (std::vector<int>{21, 23}));
}

TEST_F(HolidaysTest, RuleOrderDecidesAroundHiddenSlots) {
  const WORD wFeb27 = 0x021B;
  const WORD wFifthSaturday = 0x02C8;  // -56
  const WORD wFifthFriday = 0x02C9;    // -55: day 35, no slot
  Apply(2003, 2, Rules({wFeb27, wFifthSaturday, wFifthFriday}));
  EXPECT_EQ(FlaggedDays(2), (std::vector<int>{27, 28, 29}));
  Apply(2003, 2, Rules({wFifthSaturday, wFeb27, wFifthFriday}));
  EXPECT_EQ(FlaggedDays(2), (std::vector<int>{27, 29}));
  // Two days two apart within the month get the day between them in either order.
  Apply(2003, 2, Rules({0x020B, 0x020D}));
  EXPECT_EQ(FlaggedDays(2), (std::vector<int>{11, 12, 13}));
  Apply(2003, 2, Rules({0x020D, 0x020B}));
  EXPECT_EQ(FlaggedDays(2), (std::vector<int>{11, 12, 13}));
}

TEST_F(HolidaysTest, SubstituteIsAlwaysTheNextDay) {
  // November 23 2003 is a Sunday. Its substitute counts in the bridge test of a later rule.
  Apply(2003, 11, Rules({0x0B17, 0x0B1A}));
  EXPECT_EQ(FlaggedDays(11), (std::vector<int>{23, 24, 25, 26}));
  // It does not move on when the next day is a holiday already.
  Apply(2003, 11, Rules({0x0B18, 0x0B17}));
  EXPECT_EQ(FlaggedDays(11), (std::vector<int>{23, 24}));
}

TEST_F(HolidaysTest, BoundsAreThoseOfTheTargetMonth) {
  // November 30 2003 is a Sunday and the month's last day: nothing in slot 31, nothing in
  // December, and December 2 does not bridge back across the month boundary.
  Apply(2003, 11, Rules({0x0B1E, 0x0C02}));
  EXPECT_EQ(FlaggedDays(11), (std::vector<int>{30}));
  EXPECT_EQ(FlaggedDays(12), (std::vector<int>{2}));
  // March 30 2003 is a Sunday: shown as March it gets the 31st, but with February as the
  // target (28 days) every rule is bounded by 28.
  Apply(2003, 3, Rules({0x031E}));
  EXPECT_EQ(FlaggedDays(3), (std::vector<int>{30, 31}));
  Apply(2003, 2, Rules({0x031E}));
  EXPECT_EQ(FlaggedDays(3), (std::vector<int>{30}));
  Apply(2003, 2, Rules({0x031B, 0x031D}));
  EXPECT_EQ(FlaggedDays(3), (std::vector<int>{27, 28, 29}));
  Apply(2003, 2, Rules({0x031D, 0x031B}));
  EXPECT_EQ(FlaggedDays(3), (std::vector<int>{27, 29}));
}

TEST_F(HolidaysTest, UnusableRulesChangeNothing) {
  const CWordArray arrBad = Rules({0x0001, 0x0D01, 0x0100, 0xFF01, 0x0120, 0x0180, 0x01C4, 0x02C9, 0x0000});
  Apply(2003, 1, arrBad);
  EXPECT_EQ(CountFlags(), 0);
  Apply(2003, 1, DefaultRules());
  EXPECT_GT(CountFlags(), 0);
  Apply(2003, 1, CWordArray());  // also clears what an earlier pass flagged
  EXPECT_EQ(CountFlags(), 0);
}

TEST_F(HolidaysTest, MarkHolidayResolvesDayCodes) {
  struct {
    int nYear, nMonth, nCode, nDay;
  } const aCases[] = {
      {2003, 1, 1, 1},     {2003, 12, 31, 31},  {2003, 1, -21, 13},  // second Monday
      {2003, 1, -1, 6},    // occurrence 0 acts as the first: Monday January 6
      {2003, 2, -56, 29},  {2003, 2, -55, -1},  {2003, 2, -16, 1},   // first Saturday is the 1st
      {2003, 1, 0, -1},    {2003, 1, 32, -1},   {2003, 0, 1, -1},    {2003, 13, 1, -1},
      {2003, 1, INT_MIN, -1}, {2003, 1, INT_MAX, -1}, {2003, INT_MIN, -11, -1},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth << " code " << c.nCode);
    SetTarget(c.nYear, 6);
    m_month.ClearHolidays();
    EXPECT_EQ(m_month.MarkHoliday(c.nMonth, c.nCode), c.nDay);
    EXPECT_EQ(CountFlags(), c.nDay == -1 ? 0 : 1);
    if (c.nDay != -1) {
      EXPECT_TRUE(m_month.IsHoliday(c.nMonth, c.nDay));
    }
  }
}

TEST_F(HolidaysTest, IsHolidayAnswersOnlyForRealSlots) {
  // Every slot, hidden ones past a month's end included.
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    for (int nDay = 1; nDay <= 31; ++nDay) ASSERT_EQ(m_month.MarkHoliday(nMonth, nDay), nDay);
  }
  ASSERT_EQ(CountFlags(), 12 * 31);
  EXPECT_TRUE(m_month.IsHoliday(1, 1));
  EXPECT_TRUE(m_month.IsHoliday(12, 31));
  for (const auto &an : {std::pair{0, 1}, std::pair{13, 1}, std::pair{1, 0}, std::pair{1, 32},
                         std::pair{INT_MIN, 1}, std::pair{1, INT_MAX}}) {
    EXPECT_FALSE(m_month.IsHoliday(an.first, an.second)) << an.first << "/" << an.second;
  }
}

}  // namespace
