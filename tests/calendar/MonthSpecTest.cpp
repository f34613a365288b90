#include <climits>
#include <string>

#include "CalendarFixture.h"

namespace {

struct SpecCase {
  const char *pszText;
  int nYear;
  int nMonth;
  int nOffset;
};

using MonthSpecTest = CalendarFixture;

template <size_t nCount>
void ExpectTargets(CalendarMonth &month, const SpecCase (&aCases)[nCount]) {
  for (const SpecCase &c : aCases) {
    SCOPED_TRACE(std::string("text \"") + c.pszText + "\"");
    // Start from elsewhere so that a text that changes nothing cannot pass.
    month.SetOffset(40);
    month.SetMonthSpec(c.pszText);
    EXPECT_EQ(month.GetYear(), c.nYear);
    EXPECT_EQ(month.GetMonth(), c.nMonth);
    EXPECT_EQ(month.GetOffset(), c.nOffset);
  }
}

TEST_F(MonthSpecTest, TextsOfTheThreeForms) {
  const SpecCase aCases[] = {
      {"", 2003, 6, 0},          {"0", 2003, 6, 0},          {"+0", 2003, 6, 0},
      {"+1", 2003, 7, 1},        {"-1", 2003, 5, -1},        {"7", 2004, 1, 7},
      {"-6", 2002, 12, -6},      {"13", 2004, 7, 13},        {"+99", 2011, 9, 99},
      {"-99", 1995, 3, -99},     {"999", 2086, 9, 999},      {"2003/01", 2003, 1, -5},
      {"2003年1月", 2003, 1, -5}, {"03/1", 2003, 1, -5},      {"3/1", 2003, 1, -5},
      {"99/12", 1999, 12, -42},  {"0302", 2003, 2, -4},      {"200301", 2003, 1, -5},
      {"2003", 2020, 3, 201},    {"2003-1", 2020, 3, 201},   {"  2003.6", 2003, 6, 0},
      {"29/1", 2029, 1, 307},    {"30/1", 1930, 1, -881},
      {"2003/6 and more 7", 2003, 6, 0},                     {"+-5", 2003, 6, 0},
      {"\t\r\n 2003/07", 2003, 7, 1},                        {"2003/-7", 2003, 7, 1},
  };
  ExpectTargets(m_month, aCases);
}

TEST_F(MonthSpecTest, WideCharactersAreNeverDigits) {
  const SpecCase aCases[] = {
      {"２００３／０１", 2003, 6, 0},  // nothing but separator: relative 0
      {"＋１", 2003, 6, 0},
      {"2003／1", 2003, 1, -5},
      // Run A is empty (year 0, so 2000) and run B is 2003: month 2003 carries into 2166/11.
      {"１2003/1", 2166, 11, 1961},
      // Only single-byte blanks are trimmed; the wide blank separates like any other character.
      {"　2003/1", 2166, 11, 1961},
  };
  ExpectTargets(m_month, aCases);
}

TEST_F(MonthSpecTest, MonthsOutsideTheYearCarryOver) {
  const SpecCase aCases[] = {
      {"2003/13", 2004, 1, 7},
      {"2003/0", 2002, 12, -6},
      {"2003/25", 2005, 1, 19},
      {"1234", 2014, 10, 136},     // 12/34
      {"平成15年", 2001, 3, -27},  // 2000/15
      {"99/0", 1998, 12, -54},
      {"+100", 2000, 12, -30},     // year 1 is read as 2001; its month 0 is December 2000
      {"-2000/13", 1, 1, -24029},  // year 0, but month 13 carries it into year 1
  };
  ExpectTargets(m_month, aCases);
}

TEST_F(MonthSpecTest, YearsBeforeOneShowTheCurrentMonth) {
  const SpecCase aCases[] = {
      {"-2009/1", 2003, 6, 0},     // year -9
      {"-1999/0", 2003, 6, 0},     // year 1, month 0: December of year 0
      {"-2000/1", 2003, 6, 0},     // year 0
      {"-1999/1", 1, 1, -24029},
      {"-100/6", 1900, 6, -1236},  // negative years are two-digit years too
      {"100/1", 100, 1, -22841},
      {"101/0", 100, 12, -22830},
  };
  ExpectTargets(m_month, aCases);
}

TEST_F(MonthSpecTest, HugeNumbersSaturateWithoutOverflow) {
  const std::string strManyDigits(5000, '9');
  const std::string strManyMonths = "2003/" + strManyDigits;
  const std::string strManyBoth = strManyDigits + "/" + strManyDigits;
  const SpecCase aCases[] = {
      // a is clamped to 2147483647: packed year 21474836, month 47, carried to 21474839/11.
      {"99999999999", 21474839, 11, (21474839 - 2003) * 12 + 5},
      // Month 2147483647 is 178956970 years and 7 months on, still an offset that fits.
      {strManyMonths.c_str(), 2003 + 178956970, 7, 178956970 * 12 + 1},
      // Years whose offset would leave the int range show the current month.
      {"99999999999/1", 2003, 6, 0},
      {strManyBoth.c_str(), 2003, 6, 0},
      {"-99999999999", 2003, 6, 0},
      {"-99999999999/1", 2003, 6, 0},
  };
  ExpectTargets(m_month, aCases);
}

TEST_F(MonthSpecTest, OnlyRelativeTextsReadTheClock) {
  m_month.SetMonthSpec("2003/08");
  EXPECT_EQ(m_month.GetOffset(), 2);
  {
    FixedToday nextMonth(2003, 7, 1);
    m_month.SetMonthSpec("2003/08");
    EXPECT_EQ(m_month.GetTodayMonth(), 6);  // the earlier today stands
    EXPECT_EQ(m_month.GetOffset(), 2);
    m_month.SetMonthSpec("+1");
    EXPECT_EQ(m_month.GetTodayMonth(), 7);
    EXPECT_EQ(m_month.GetTodayDay(), 1);
    EXPECT_EQ(m_month.GetYear(), 2003);
    EXPECT_EQ(m_month.GetMonth(), 8);
    m_month.SetMonthSpec("2003/07");
    EXPECT_EQ(m_month.GetOffset(), 0);  // the current month again, so today is marked
  }
}

TEST_F(MonthSpecTest, TextsOnOtherDays) {
  // Year ends, a leap day and the edges of the two-digit years, each with the clock set first.
  struct {
    int nTodayYear, nTodayMonth, nTodayDay;
    SpecCase text;
  } const aCases[] = {
      {2003, 12, 31, {"+1", 2004, 1, 1}},     {2004, 1, 1, {"-1", 2003, 12, -1}},
      {2010, 11, 30, {"+2", 2011, 1, 2}},     {2000, 1, 15, {"-99", 1991, 10, -99}},
      {2004, 2, 29, {"0", 2004, 2, 0}},       {2004, 2, 29, {"2004/2", 2004, 2, 0}},
      {1999, 12, 1, {"99/12", 1999, 12, 0}},  {2029, 6, 10, {"29/6", 2029, 6, 0}},
      {2030, 1, 1, {"30/1", 1930, 1, -1200}}, {2029, 1, 1, {"2901", 2029, 1, 0}},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nTodayYear << "-" << c.nTodayMonth << "-" << c.nTodayDay);
    FixedToday today(c.nTodayYear, c.nTodayMonth, c.nTodayDay);
    CalendarMonth month;
    EXPECT_EQ(month.GetTodayDay(), c.nTodayDay);
    ExpectTargets(month, {c.text});
  }
}

TEST_F(MonthSpecTest, AnOffsetAndTheTargetItGivesAreInverse) {
  const int anOffsets[] = {0, 1, 6, 7, -5, -6, -7, 12, -12, 999, -99, 123456789, INT_MAX, INT_MIN};
  for (const int nOffset : anOffsets) {
    SCOPED_TRACE(nOffset);
    m_month.SetOffset(nOffset);
    const int nYear = m_month.GetYear();
    const int nMonth = m_month.GetMonth();
    EXPECT_GE(nMonth, 1);
    EXPECT_LE(nMonth, 12);
    const long long llMonths = (static_cast<long long>(nYear) - 2003) * 12 + nMonth - 6;
    EXPECT_EQ(llMonths, nOffset);
    m_month.SetOffset(0);
    m_month.SetTarget(nYear, nMonth);
    EXPECT_EQ(m_month.GetOffset(), nOffset);
  }
}

}  // namespace
