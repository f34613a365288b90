#include <climits>
#include <string>

#include "CalendarFixture.h"

namespace {

using LabelsTest = CalendarFixture;

TEST(CodePageTest, NarrowLiteralsAreCodePage932) {
  const char szEra[] = "平成";
  ASSERT_EQ(sizeof szEra, 5u);
  EXPECT_EQ(static_cast<unsigned char>(szEra[0]), 0x95);
  EXPECT_EQ(static_cast<unsigned char>(szEra[1]), 0xBD);
  EXPECT_EQ(static_cast<unsigned char>(szEra[2]), 0x90);
  EXPECT_EQ(static_cast<unsigned char>(szEra[3]), 0xAC);
}

TEST_F(LabelsTest, YearStyles) {
  struct {
    int nYear, nStyle;
    const char *pszLabel;
  } const aCases[] = {
      {2003, -1, ""},        {2003, 0, "2003"},          {2003, 1, "2003年"},
      {2003, 2, "平成15年"}, {2003, 3, "H15"},           {2003, 4, "2003ねん"},
      {2003, 5, "へいせい15ねん"},
      {1989, 2, "平成1年"},  {1988, 2, "平成0年"},       {1980, 3, "H-8"},
      {1988, 5, "へいせい0ねん"},                        {1, 0, "1"},
      // The era never changes, however late the year.
      {2019, 2, "平成31年"}, {2024, 3, "H36"},
      // Styles a damaged stream may hold.
      {2003, 6, ""},         {2003, -2, ""},             {2003, INT_MIN, ""},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << " style " << c.nStyle);
    SetTarget(c.nYear, 10);
    m_month.m_nYearStyle = c.nStyle;
    EXPECT_EQ(Text(m_month.GetYearLabel()), c.pszLabel);
  }
}

TEST_F(LabelsTest, MonthStyles) {
  struct {
    int nMonth, nStyle;
    const char *pszLabel;
  } const aCases[] = {
      {10, -1, ""},           {10, 0, "10"},          {1, 0, "1"},          {1, 1, "1月"},
      {12, 1, "12月"},        {10, 2, "Oct"},         {5, 2, "May"},        {5, 3, "May"},
      {9, 3, "September"},    {1, 4, "睦月"},         {10, 4, "神無月"},    {12, 4, "師走"},
      {10, 5, "神在月"},      {11, 5, "霜月"},        {10, 6, "10がつ"},    {1, 7, "むつき"},
      {10, 7, "かんなづき"},  {12, 7, "しわす"},
      // Styles and months a damaged stream or a hand-set target may hold.
      {10, 8, ""},            {10, -2, ""},           {0, 1, ""},           {13, 1, ""},
      {INT_MIN, 1, ""},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << "month " << c.nMonth << " style " << c.nStyle);
    SetTarget(2003, c.nMonth);
    m_month.m_nMonthStyle = c.nStyle;
    EXPECT_EQ(Text(m_month.GetMonthLabel()), c.pszLabel);
  }
}

TEST_F(LabelsTest, IzumoNamesDifferOnlyInOctober) {
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    SetTarget(2003, nMonth);
    m_month.m_nMonthStyle = 4;
    const std::string strCommon = Text(m_month.GetMonthLabel());
    m_month.m_nMonthStyle = 5;
    EXPECT_EQ(Text(m_month.GetMonthLabel()) == strCommon, nMonth != 10) << nMonth;
  }
}

TEST_F(LabelsTest, WeekdayStyles) {
  const char *const apszShort[7] = {"S", "M", "T", "W", "T", "F", "S"};
  m_month.m_nWeekdayStyle = 0;
  for (int nWeekday = 0; nWeekday < 7; ++nWeekday) {
    EXPECT_EQ(Text(m_month.GetWeekdayLabel(nWeekday)), apszShort[nWeekday]) << nWeekday;
  }
  struct {
    int nWeekday, nStyle;
    const char *pszLabel;
  } const aCases[] = {
      {0, 1, "Sun"},       {6, 1, "Sat"},  {3, 2, "Wednesday"}, {0, 3, "日"},  {6, 3, "土"},
      {2, 4, "か"},        {0, 4, "にち"}, {1, -1, ""},
      {1, 5, ""},          {1, -2, ""},    {7, 1, ""},          {-1, 1, ""}, {INT_MAX, 3, ""},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << "weekday " << c.nWeekday << " style " << c.nStyle);
    m_month.m_nWeekdayStyle = c.nStyle;
    EXPECT_EQ(Text(m_month.GetWeekdayLabel(c.nWeekday)), c.pszLabel);
  }
}

}  // namespace
