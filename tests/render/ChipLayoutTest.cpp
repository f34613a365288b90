// What a layout prepares on a real chip: rows, labels, date texts and colours.
#include <gtest/gtest.h>

#include "ChipHarness.h"

namespace {

TEST(ChipLayout, SixWeeksReservesSixRowsWhateverTheMonthNeeds) {
  // February 2009: 28 days from a Sunday, four week rows.
  CChipHarness h(2009, 2, 10);
  h.Update();
  EXPECT_EQ(h.m_chip.m_nWeeks, 4);
  EXPECT_EQ(h.m_chip.m_nRows, 6);
  const LONG nFourWeeks = h.m_chip.m_sizeDefault.cy;

  h.m_chip.m_bSixWeeks = TRUE;
  h.Update();
  EXPECT_EQ(h.m_chip.m_nWeeks, 6);
  EXPECT_EQ(h.m_chip.m_nRows, 8);
  // Two more rows of the date height and the row spacing; the height is twice the centring
  // offset, or one more.
  const int nDateHeight = -2 * h.m_chip.m_nDateOffsetY;
  const LONG nGrowth = h.m_chip.m_sizeDefault.cy - nFourWeeks;
  EXPECT_GE(nGrowth, 2 * (h.m_chip.m_nRowSpacing + nDateHeight));
  EXPECT_LE(nGrowth, 2 * (h.m_chip.m_nRowSpacing + nDateHeight + 1));
}

TEST(ChipLayout, HiddenLabelsDropTheirRowsButKeepTheColours) {
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nYearStyle = -1;
  h.m_chip.m_nMonthStyle = -1;
  h.Update();
  EXPECT_FALSE(h.m_chip.m_bShowTitle);
  EXPECT_TRUE(h.m_chip.m_bShowWeekdays);
  EXPECT_EQ(h.m_chip.m_nRows, 1 + 5);

  h.m_chip.m_nWeekdayStyle = -1;
  h.Update();
  EXPECT_FALSE(h.m_chip.m_bShowWeekdays);
  EXPECT_EQ(h.m_chip.m_nRows, 5);
  EXPECT_TRUE(h.m_chip.m_astrWeekday[0].IsEmpty());
  EXPECT_EQ(h.m_chip.m_acrWeekday[0], kSunday);
  EXPECT_EQ(h.m_chip.m_acrWeekday[3], kText);
  EXPECT_EQ(h.m_chip.m_acrWeekday[6], kSaturday);
  EXPECT_EQ(h.m_chip.m_acrDay[6], kSaturday);  // June 7
  EXPECT_GT(h.m_chip.m_sizeDefault.cx, 0);
}

TEST(ChipLayout, TitleLabelsAndTheirOrder) {
  struct Case {
    int nYearStyle;
    int nMonthStyle;
    BOOL bSwap;
    const char *pszFirst;
    const char *pszSecond;
  };
  const Case aCases[] = {
      {1, 1, FALSE, "2003年", "6月"}, {1, 1, TRUE, "6月", "2003年"}, {-1, 3, FALSE, "", "June"},
      {-1, 3, TRUE, "June", ""},      {2, -1, TRUE, "", "平成15年"},
  };
  for (const Case &c : aCases) {
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nYearStyle = c.nYearStyle;
    h.m_chip.m_nMonthStyle = c.nMonthStyle;
    h.m_chip.m_bSwapYearMonth = c.bSwap;
    h.Update();
    EXPECT_EQ(h.m_chip.m_strTitleFirst, c.pszFirst) << c.pszSecond;
    EXPECT_EQ(h.m_chip.m_strTitleSecond, c.pszSecond) << c.pszFirst;
    EXPECT_TRUE(h.m_chip.m_bShowTitle);
    // The spacing follows the year style, also when the year comes second.
    if (c.nYearStyle != -1 && c.pszFirst[0] == '\0') {
      EXPECT_EQ(h.m_chip.m_nTitleFirstAdvance, h.m_chip.m_nColSpacing);
    }
  }
}

TEST(ChipLayout, DateTextsAndTodayForTheCurrentMonthOnly) {
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nTodayStyle = 1;
  h.Update("0");
  EXPECT_EQ(h.m_chip.m_nDays, 30);
  EXPECT_EQ(h.m_chip.m_astrDay[0], " 1");
  EXPECT_EQ(h.m_chip.m_astrDay[29], "30");
  EXPECT_EQ(h.m_chip.m_nTodayIndex, 14);
  EXPECT_EQ(h.m_chip.m_acrDay[14], kToday);

  // An absolute text naming the current month marks today as well; another month does not.
  h.Update("2003/06");
  EXPECT_EQ(h.m_chip.m_nTodayIndex, 14);
  h.Update("2003/07");
  EXPECT_EQ(h.m_chip.m_nTodayIndex, -1);
  EXPECT_EQ(h.m_chip.m_nDays, 31);
  EXPECT_EQ(h.m_chip.m_astrDay[30], "31");
  for (int d = 0; d < h.m_chip.m_nDays; ++d)
    EXPECT_NE(h.m_chip.m_acrDay[d], kToday) << "July " << d + 1;
  EXPECT_EQ(h.m_chip.m_acrDay[20], kHoliday);  // Marine Day, the third Monday
}

}  // namespace
