// What a layout prepares on a real chip: rows, labels, date texts and colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChipHarness.h"

namespace {

SIZE MeasureIn(HWND hWnd, const LOGFONT &lf, const CString &strText) {
  HDC hDC = GetDC(hWnd);
  HFONT hFont = CreateFontIndirectA(&lf);
  HGDIOBJ hOld = SelectObject(hDC, hFont);
  SIZE size = {};
  GetTextExtentPoint32A(hDC, strText, strText.GetLength(), &size);
  SelectObject(hDC, hOld);
  DeleteObject(hFont);
  ReleaseDC(hWnd, hDC);
  return size;
}

TEST(ChipLayout, SixWeeksReservesSixRowsWhateverTheMonthNeeds) {
  // February 2009: 28 days from a Sunday, four week rows.
  CChipHarness h(2009, 2, 10);
  h.Update();
  EXPECT_EQ(h.m_chip.m_layout.m_nWeeks, 4);
  EXPECT_EQ(h.m_chip.m_layout.m_nRows, 6);
  const LONG nFourWeeks = h.m_chip.m_layout.m_sizeDefault.cy;

  h.m_chip.m_bSixWeeks = TRUE;
  h.Update();
  EXPECT_EQ(h.m_chip.m_layout.m_nWeeks, 6);
  EXPECT_EQ(h.m_chip.m_layout.m_nRows, 8);
  // Two more rows of the date height and the row spacing; the height is twice the centring
  // offset, or one more.
  const int nDateHeight = -2 * h.m_chip.m_layout.m_nDateOffsetY;
  const LONG nGrowth = h.m_chip.m_layout.m_sizeDefault.cy - nFourWeeks;
  EXPECT_GE(nGrowth, 2 * (h.m_chip.m_nRowSpacing + nDateHeight));
  EXPECT_LE(nGrowth, 2 * (h.m_chip.m_nRowSpacing + nDateHeight + 1));
}

TEST(ChipLayout, HiddenLabelsDropTheirRowsButKeepTheColours) {
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nYearStyle = -1;
  h.m_chip.m_nMonthStyle = -1;
  h.Update();
  EXPECT_FALSE(h.m_chip.m_layout.m_bShowTitle);
  EXPECT_TRUE(h.m_chip.m_layout.m_bShowWeekdays);
  EXPECT_EQ(h.m_chip.m_layout.m_nRows, 1 + 5);

  h.m_chip.m_nWeekdayStyle = -1;
  h.Update();
  EXPECT_FALSE(h.m_chip.m_layout.m_bShowWeekdays);
  EXPECT_EQ(h.m_chip.m_layout.m_nRows, 5);
  EXPECT_TRUE(h.m_chip.m_layout.m_astrWeekday[0].IsEmpty());
  EXPECT_EQ(h.m_chip.m_layout.m_acrWeekday[0], kSunday);
  EXPECT_EQ(h.m_chip.m_layout.m_acrWeekday[3], kText);
  EXPECT_EQ(h.m_chip.m_layout.m_acrWeekday[6], kSaturday);
  EXPECT_EQ(h.m_chip.m_layout.m_acrDay[6], kSaturday);  // June 7
  EXPECT_GT(h.m_chip.m_layout.m_sizeDefault.cx, 0);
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
    EXPECT_EQ(h.m_chip.m_layout.m_strTitleFirst, c.pszFirst) << c.pszSecond;
    EXPECT_EQ(h.m_chip.m_layout.m_strTitleSecond, c.pszSecond) << c.pszFirst;
    EXPECT_TRUE(h.m_chip.m_layout.m_bShowTitle);
    // The spacing follows the year style, also when the year comes second.
    if (c.nYearStyle != -1 && c.pszFirst[0] == '\0') {
      EXPECT_EQ(h.m_chip.m_layout.m_nTitleFirstAdvance, h.m_chip.m_nColSpacing);
    }
  }
}

TEST(ChipLayout, DateTextsAndTodayForTheCurrentMonthOnly) {
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nTodayStyle = 1;
  h.Update("0");
  EXPECT_EQ(h.m_chip.m_layout.m_nDays, 30);
  EXPECT_EQ(h.m_chip.m_layout.m_astrDay[0], " 1");
  EXPECT_EQ(h.m_chip.m_layout.m_astrDay[29], "30");
  EXPECT_EQ(h.m_chip.m_layout.m_nTodayIndex, 14);
  EXPECT_EQ(h.m_chip.m_layout.m_acrDay[14], kToday);

  // An absolute text naming the current month marks today as well; another month does not.
  h.Update("2003/06");
  EXPECT_EQ(h.m_chip.m_layout.m_nTodayIndex, 14);
  h.Update("2003/07");
  EXPECT_EQ(h.m_chip.m_layout.m_nTodayIndex, -1);
  EXPECT_EQ(h.m_chip.m_layout.m_nDays, 31);
  EXPECT_EQ(h.m_chip.m_layout.m_astrDay[30], "31");
  for (int d = 0; d < h.m_chip.m_layout.m_nDays; ++d)
    EXPECT_NE(h.m_chip.m_layout.m_acrDay[d], kToday) << "July " << d + 1;
  EXPECT_EQ(h.m_chip.m_layout.m_acrDay[20], kHoliday);  // Marine Day, the third Monday
}

TEST(ChipLayout, HolidayCalendarAndEraChoiceReachTheModel) {
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nYearStyle = 2;
  h.Update("2019/05");
  EXPECT_EQ(h.m_chip.m_layout.m_strTitleFirst, "平成31年");
  EXPECT_EQ(h.m_chip.m_layout.m_acrDay[0], kText);  // May 1, a Wednesday

  h.m_chip.m_nHolidayCalendar = 1;
  h.m_chip.m_bEraByDate = TRUE;
  h.Update("2019/05");
  EXPECT_EQ(h.m_chip.m_layout.m_strTitleFirst, "令和元年");
  EXPECT_EQ(h.m_chip.m_layout.m_acrDay[0], kHoliday);  // the accession
  EXPECT_EQ(h.m_chip.m_layout.m_acrDay[1], kHoliday);  // between two holidays
}

// Title, header and grid each measured in their own font, hidden parts left out, and the
// enlarged today font kept out of the default size.
TEST(ChipLayout, DefaultSizeMeasuresEachPartInItsOwnFont) {
  struct Case {
    BOOL bSameFontAsDate;
    int nYearStyle;
    int nMonthStyle;
    int nWeekdayStyle;
    BOOL bSwap;
    int nTitleAlign;
  };
  const Case aCases[] = {
      {FALSE, 1, 3, 2, FALSE, 1},  {FALSE, 1, 3, 2, TRUE, 3},    {TRUE, 1, 1, 2, FALSE, 3},
      {FALSE, 2, -1, -1, TRUE, 0}, {FALSE, -1, -1, 1, FALSE, 0},
  };
  for (const Case &c : aCases) {
    CChipHarness h(2003, 6, 15);
    CCalendarChip &chip = h.m_chip;
    chip.m_bSameFontAsDate = c.bSameFontAsDate;
    chip.m_lfTitle = MakeHostFont(-40);
    chip.m_lfWeekday = MakeHostFont(-9);
    chip.m_nYearStyle = c.nYearStyle;
    chip.m_nMonthStyle = c.nMonthStyle;
    chip.m_nWeekdayStyle = c.nWeekdayStyle;
    chip.m_bSwapYearMonth = c.bSwap;
    chip.m_nTitleAlign = c.nTitleAlign;
    chip.m_nTodayStyle = 3;
    chip.m_nShadowDepth = 3;
    h.Update();

    const LOGFONT &lfTitle = c.bSameFontAsDate ? h.m_lfHost : chip.m_lfTitle;
    const LOGFONT &lfWeekday = c.bSameFontAsDate ? h.m_lfHost : chip.m_lfWeekday;
    const LONG nCol = chip.m_nColSpacing;
    const LONG nRow = chip.m_nRowSpacing;
    const SIZE s1 = MeasureIn(h.m_hWnd, lfTitle, chip.m_layout.m_strTitleFirst);
    const SIZE s2 = MeasureIn(h.m_hWnd, lfTitle, chip.m_layout.m_strTitleSecond);
    const LONG nAdvance = s1.cx + (c.nYearStyle != -1 ? nCol : 0);
    LONG nWidth = c.nTitleAlign == 3 ? std::max(nAdvance, s2.cx) : nAdvance + s2.cx;
    LONG nHeader = 0;
    if (c.nYearStyle != -1 || c.nMonthStyle != -1) nHeader = std::max(s1.cy, s2.cy) + nRow;
    if (c.nWeekdayStyle != -1) {
      SIZE sizeMax = {};
      for (int i = 0; i < 7; ++i) {
        const SIZE size = MeasureIn(h.m_hWnd, lfWeekday, chip.m_layout.m_astrWeekday[i]);
        sizeMax.cx = std::max(sizeMax.cx, size.cx);
        sizeMax.cy = std::max(sizeMax.cy, size.cy);
      }
      nWidth = std::max(nWidth, 7 * sizeMax.cx + 6 * nCol);
      nHeader += sizeMax.cy + nRow;
    }
    const SIZE e = MeasureIn(h.m_hWnd, h.m_lfHost, "88");
    nWidth = std::max(nWidth, 7 * e.cx + 6 * nCol);
    const LONG nGrid = (nRow + e.cy) * 5 + e.cy;

    const std::string strCase = "case " + std::to_string(&c - aCases);
    EXPECT_EQ(chip.m_layout.m_nTitleFirstAdvance, nAdvance) << strCase;
    EXPECT_EQ(chip.m_layout.m_sizeDefault.cx, nWidth + 3 + nCol) << strCase;
    EXPECT_EQ(chip.m_layout.m_sizeDefault.cy, nHeader + nGrid + 3 + nRow) << strCase;
  }
}

}  // namespace
