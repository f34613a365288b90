/*
 * Checks the texts a month model gives for its year, month and weekdays in each style. The cases
 * set a target month, put one style into the fixture's settings and compare the label byte for
 * byte with a literal. The settings record lasts for the whole test and is applied as a whole each
 * time, so a value set once holds until it is set again. The first test checks the encoding of the
 * literals, on which the Japanese comparisons rest.
 */
#include <climits>
#include <string>

#include "CalendarFixture.h"

namespace {

using LabelsTest = CalendarFixture;

// Two characters of two bytes each and the terminator make 5; in UTF-8 the same literal would take
// 7. If this fails, the Japanese expectations in the other tests fail for the same reason.
TEST(CodePageTest, NarrowLiteralsAreCodePage932) {
  const char szEra[] = "平成";
  ASSERT_EQ(sizeof szEra, 5u);
  // Plain char may be signed, which would turn 0x95 into a negative number unequal to the
  // constant.
  EXPECT_EQ(static_cast<unsigned char>(szEra[0]), 0x95);
  EXPECT_EQ(static_cast<unsigned char>(szEra[1]), 0xBD);
  EXPECT_EQ(static_cast<unsigned char>(szEra[2]), 0x90);
  EXPECT_EQ(static_cast<unsigned char>(szEra[3]), 0xAC);
}

// With the era not chosen by date, the era year is simply the year less 1988: 2003 gives 15, 1988
// gives 0 and 1980 gives -8. This relies on the factory settings leaving m_bEraByDate off.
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
    // October 2019 lies in Reiwa by date, so the expected 平成31年 also shows that the date is not
    // looked at.
    SetTarget(c.nYear, 10);
    ApplySetting(&CCalendarSettings::m_nYearStyle, c.nStyle);
    EXPECT_EQ(Text(m_month.GetYearLabel()), c.pszLabel);
  }
}

// The first day of the month decides the era of the whole month: January 1989 is still Showa 64,
// and February is the first of Heisei. Showa 1 never appears, since no month begins within it:
// December 1926 is Taisho 15 and January 1927 already Showa 2. The first year is written 元 or がん,
// but as 1 after a letter. The last row checks that the subtraction does not overflow: 2147483647
// - 2018 = 2147481629.
TEST_F(LabelsTest, EraOfTheMonthsFirstDay) {
  struct {
    int nYear, nMonth;
    const char *pszKanji, *pszLetter, *pszReading;
  } const aCases[] = {
      // Before the first era: the style's western form.
      {1700, 1, "1700年", "1700", "1700ねん"},
      {1868, 10, "1868年", "1868", "1868ねん"},
      {1868, 11, "明治元年", "M1", "めいじがんねん"},
      {1869, 1, "明治2年", "M2", "めいじ2ねん"},
      // Each change: the month whose first day is still in the old era, then the next.
      {1912, 7, "明治45年", "M45", "めいじ45ねん"},
      {1912, 8, "大正元年", "T1", "たいしょうがんねん"},
      {1926, 12, "大正15年", "T15", "たいしょう15ねん"},
      {1927, 1, "昭和2年", "S2", "しょうわ2ねん"},
      {1989, 1, "昭和64年", "S64", "しょうわ64ねん"},
      {1989, 2, "平成元年", "H1", "へいせいがんねん"},
      {1990, 1, "平成2年", "H2", "へいせい2ねん"},
      {2019, 4, "平成31年", "H31", "へいせい31ねん"},
      {2019, 5, "令和元年", "R1", "れいわがんねん"},
      {2019, 12, "令和元年", "R1", "れいわがんねん"},
      {2026, 6, "令和8年", "R8", "れいわ8ねん"},
      {INT_MAX, 12, "令和2147481629年", "R2147481629", "れいわ2147481629ねん"},
  };
  // Stays on for the whole test, since the later calls change only the year style in the same
  // record.
  ApplySetting(&CCalendarSettings::m_bEraByDate, TRUE);
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth);
    SetTarget(c.nYear, c.nMonth);
    const char *const apszExpected[] = {c.pszKanji, c.pszLetter, c.pszReading};
    // The three era styles, in the order of the expected strings above; the western ones do not
    // depend on the era and are checked in the next test.
    const int anStyles[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i) {
      ApplySetting(&CCalendarSettings::m_nYearStyle, anStyles[i]);
      EXPECT_EQ(Text(m_month.GetYearLabel()), apszExpected[i]) << "style " << anStyles[i];
    }
  }
}

// Without the date the base year is fixed: 2026 - 1988 = 38 and 1700 - 1988 = -288, and the first
// year is a plain 1 in both the kanji and the reading form.
TEST_F(LabelsTest, EraChoiceLeavesOtherFormsAlone) {
  struct {
    BOOL bEraByDate;
    int nYear, nMonth, nStyle;
    const char *pszLabel;
  } const aCases[] = {
      // Off: Heisei for every year, its first year as 1.
      {FALSE, 2026, 6, 2, "平成38年"}, {FALSE, 1989, 1, 2, "平成1年"}, {FALSE, 1989, 2, 5, "へいせい1ねん"},
      {FALSE, 1700, 1, 3, "H-288"},
      // On: the western forms do not change.
      {TRUE, 2019, 5, 0, "2019"}, {TRUE, 2019, 5, 1, "2019年"}, {TRUE, 2019, 5, 4, "2019ねん"},
      {TRUE, 2019, 5, -1, ""}, {TRUE, 2019, 5, 6, ""},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth << " style " << c.nStyle << " by date "
                                    << c.bEraByDate);
    SetTarget(c.nYear, c.nMonth);
    // Both settings are set for every row, because the fixture still holds those of the row
    // before.
    ApplySetting(&CCalendarSettings::m_bEraByDate, c.bEraByDate);
    ApplySetting(&CCalendarSettings::m_nYearStyle, c.nStyle);
    EXPECT_EQ(Text(m_month.GetYearLabel()), c.pszLabel);
  }
}

// Styles run from 0 to 7. A style or a month outside its range gives an empty label rather than a
// neighbouring table entry.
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
    ApplySetting(&CCalendarSettings::m_nMonthStyle, c.nStyle);
    EXPECT_EQ(Text(m_month.GetMonthLabel()), c.pszLabel);
  }
}

TEST_F(LabelsTest, IzumoNamesDifferOnlyInOctober) {
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    SetTarget(2003, nMonth);
    ApplySetting(&CCalendarSettings::m_nMonthStyle, 4);
    const std::string strCommon = Text(m_month.GetMonthLabel());
    ApplySetting(&CCalendarSettings::m_nMonthStyle, 5);
    // The labels must be equal in eleven months and must differ in October, so a style 5 that
    // merely repeats style 4 fails as well.
    EXPECT_EQ(Text(m_month.GetMonthLabel()) == strCommon, nMonth != 10) << nMonth;
  }
}

TEST_F(LabelsTest, WeekdayStyles) {
  // Index 0 is Sunday. T and S each occur twice, so the index is printed to tell which day failed.
  const char *const apszShort[7] = {"S", "M", "T", "W", "T", "F", "S"};
  ApplySetting(&CCalendarSettings::m_nWeekdayStyle, 0);
  for (int nWeekday = 0; nWeekday < 7; ++nWeekday) {
    EXPECT_EQ(Text(m_month.GetWeekdayLabel(nWeekday)), apszShort[nWeekday]) << nWeekday;
  }
  // The style and the weekday are checked separately: weekday 7 or -1 gives an empty label even
  // with a valid style.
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
    ApplySetting(&CCalendarSettings::m_nWeekdayStyle, c.nStyle);
    EXPECT_EQ(Text(m_month.GetWeekdayLabel(c.nWeekday)), c.pszLabel);
  }
}

}  // namespace
