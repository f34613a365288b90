// What a layout prepares on a real chip: rows, labels, date texts and colours.
#include <gtest/gtest.h>

#include <string>

#include "ChipHarness.h"
#include "ShownColour.h"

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
  // Two more rows of the row spacing 4 and "88" 17 high in the host font.
  EXPECT_EQ(h.m_chip.m_layout.m_sizeDefault.cy - nFourWeeks, 2 * (4 + 17));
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
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrWeekday[0]), Shown(kSunday));
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrWeekday[3]), Shown(kText));
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrWeekday[6]), Shown(kSaturday));
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrDay[6]), Shown(kSaturday));  // June 7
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
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrDay[14]), Shown(kToday));

  // An absolute text naming the current month marks today as well; another month does not.
  h.Update("2003/06");
  EXPECT_EQ(h.m_chip.m_layout.m_nTodayIndex, 14);
  h.Update("2003/07");
  EXPECT_EQ(h.m_chip.m_layout.m_nTodayIndex, -1);
  EXPECT_EQ(h.m_chip.m_layout.m_nDays, 31);
  EXPECT_EQ(h.m_chip.m_layout.m_astrDay[30], "31");
  for (int d = 0; d < h.m_chip.m_layout.m_nDays; ++d)
    EXPECT_NE(Shown(h.m_chip.m_layout.m_acrDay[d]), Shown(kToday)) << "July " << d + 1;
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrDay[20]), Shown(kHoliday));  // Marine Day, the third Monday
}

TEST(ChipLayout, HolidayCalendarAndEraChoiceReachTheModel) {
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nYearStyle = 2;
  h.Update("2019/05");
  EXPECT_EQ(h.m_chip.m_layout.m_strTitleFirst, "平成31年");
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrDay[0]), Shown(kText));  // May 1, a Wednesday

  h.m_chip.m_nHolidayCalendar = 1;
  h.m_chip.m_bEraByDate = TRUE;
  h.Update("2019/05");
  EXPECT_EQ(h.m_chip.m_layout.m_strTitleFirst, "令和元年");
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrDay[0]), Shown(kHoliday));  // the accession
  EXPECT_EQ(Shown(h.m_chip.m_layout.m_acrDay[1]), Shown(kHoliday));  // between two holidays
}

// December 2033: 閏11月 from the 22nd, a Thursday; the 1st is 11/10, a 友引.
TEST(ChipLayout, LunarStylesPrepareTheirLinesAndGrowEveryRow) {
  struct Case {
    int nStyle;
    int nLines;
    const char *pszFirstOf1st;
    const char *pszFirstOf22nd;
  };
  const Case aCases[] = {
      {0, 0, nullptr, nullptr}, {1, 1, "友引", "大安"},       {2, 1, "11/10", "閏11/1"},
      {3, 2, "友引", "大安"},   {4, 0, nullptr, nullptr}, {-1, 0, nullptr, nullptr},
  };
  CChipHarness h(2033, 12, 22);
  h.m_chip.m_nTodayStyle = 1;
  h.Update();
  const SIZE sizePlain = h.m_chip.m_layout.m_sizeDefault;
  for (const Case &c : aCases) {
    SCOPED_TRACE(testing::Message() << "lunar style " << c.nStyle);
    h.m_chip.m_nLunarStyle = c.nStyle;
    h.Update();
    const CChipLayout &layout = h.m_chip.m_layout;
    ASSERT_EQ(layout.m_nLunarLines, c.nLines);
    EXPECT_EQ(layout.m_fontLunar.GetSafeHandle() != NULL, c.nLines > 0);
    if (c.nLines == 0) {
      EXPECT_EQ(layout.m_sizeDefault.cx, sizePlain.cx);
      EXPECT_EQ(layout.m_sizeDefault.cy, sizePlain.cy);
      continue;
    }
    EXPECT_EQ(layout.m_anLunarLines[0], c.nLines);
    EXPECT_EQ(layout.m_aastrLunar[0][0], c.pszFirstOf1st);
    EXPECT_EQ(layout.m_aastrLunar[21][0], c.pszFirstOf22nd);
    if (c.nStyle == 3) {
      EXPECT_EQ(layout.m_aastrLunar[0][1], "11/10");
      EXPECT_EQ(layout.m_aastrLunar[21][1], "閏11/1");
      EXPECT_EQ(layout.m_aastrLunar[30][1], "閏11/10");
    }
    // Today's colour stays on the number.
    EXPECT_EQ(layout.m_acrDay[21], kToday);
    EXPECT_EQ(layout.m_acrLunar[21], kText);
    EXPECT_EQ(layout.m_acrLunar[17], kSunday);   // the 18th
    EXPECT_EQ(layout.m_acrLunar[22], kHoliday);  // the 23rd, a factory rule

    // The date font at three fifths of the host's -16; every row grows by the lines.
    LOGFONT lf = {};
    ASSERT_EQ(GetObjectA(layout.m_fontLunar.GetSafeHandle(), sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -9);
    EXPECT_STREQ(lf.lfFaceName, h.m_lfHost.lfFaceName);
    EXPECT_EQ(layout.m_nLunarHeight, c.nLines * layout.m_nLunarLineHeight);
    EXPECT_GT(layout.m_nLunarLineHeight, 0);
    EXPECT_EQ(layout.m_sizeDefault.cy - sizePlain.cy, layout.m_nRows * layout.m_nLunarHeight);
    if (c.nStyle != 1) {
      const SIZE sizeWidest = MeasureIn(h.m_hWnd, lf, "閏12/30");
      EXPECT_GE(layout.m_sizeDefault.cx, 7 * sizeWidest.cx + 6 * h.m_chip.m_nColSpacing);
    }
  }
}

TEST(ChipLayout, MonthsOutsideTheOldCalendarKeepTheRoomButShowNoLines) {
  CChipHarness h(2033, 12, 22);
  h.m_chip.m_nLunarStyle = 3;
  for (const char *pszMonth : {"1872/12", "2201/01"}) {
    SCOPED_TRACE(pszMonth);
    h.Update(pszMonth);
    EXPECT_EQ(h.m_chip.m_layout.m_nLunarLines, 2);
    for (int d = 0; d < h.m_chip.m_layout.m_nDays; ++d) EXPECT_EQ(h.m_chip.m_layout.m_anLunarLines[d], 0) << d + 1;
  }
  h.Update("1873/01");
  EXPECT_EQ(h.m_chip.m_layout.m_anLunarLines[0], 2);
  EXPECT_EQ(h.m_chip.m_layout.m_aastrLunar[0][1], "12/3");
}

// The text sizes the default sizes below are worked out from: the chip font ("ＭＳ ゴシック", bold,
// IPA Gothic here and under Wine) at the host's -16, the title's -40 and the weekdays' -9. If
// the font measures otherwise, these fail first and the sizes below need working out again.
TEST(ChipLayout, TestFontMeasuresWhatTheDefaultSizesAreWorkedOutFrom) {
  CChipHarness h(2003, 6, 15);
  const struct {
    LONG lfHeight;
    const char *pszText;
    LONG cx;
    LONG cy;
  } aCases[] = {
      {-16, "88", 18, 17},        {-16, "2003年", 53, 17},   {-16, "6月", 26, 17},
      {-16, "Wednesday", 81, 17}, {-40, "2003年", 125, 43},  {-40, "June", 84, 43},
      {-40, "平成15年", 165, 43}, {-9, "Wednesday", 54, 10}, {-9, "Wed", 18, 10},
  };
  for (const auto &c : aCases) {
    const SIZE size = MeasureIn(h.m_hWnd, MakeHostFont(c.lfHeight), c.pszText);
    EXPECT_EQ(size.cx, c.cx) << c.lfHeight << " " << c.pszText;
    EXPECT_EQ(size.cy, c.cy) << c.lfHeight << " " << c.pszText;
  }
}

// Title, header and grid each measured in their own font, hidden parts left out, and the
// enlarged today font kept out of the default size. June 2003 has five week rows; spacings 16
// and 4, shadow depth 3. Widths: the title is the first label's advance (its width, plus 16 when
// the year is shown) and the second label's width, or the larger of the two when aligned year
// left and month right; the header 7 widest labels and 6 spacings; the grid
// 7 × 18 + 6 × 16 = 222; the widest of the three counts. Heights: title 43 + 4 (17 + 4 in the
// date font), header 10 + 4 (17 + 4), grid (4 + 17) × 5 + 17 = 122. The default size adds the
// shadow and one spacing to both.
TEST(ChipLayout, DefaultSizeMeasuresEachPartInItsOwnFont) {
  struct Case {
    BOOL bSameFontAsDate;
    int nYearStyle;
    int nMonthStyle;
    int nWeekdayStyle;
    BOOL bSwap;
    int nTitleAlign;
    int nFirstAdvance;
    SIZE sizeDefault;
  };
  const Case aCases[] = {
      // "2003年" 125 + 16 and "June" 84: 225; the header of "Wednesday" 7 × 54 + 96 = 474 wider.
      {FALSE, 1, 3, 2, FALSE, 1, 141, {474 + 3 + 16, 47 + 14 + 122 + 3 + 4}},
      // "June" 84 + 16, then the larger of 100 and 125; the header wider again.
      {FALSE, 1, 3, 2, TRUE, 3, 100, {474 + 3 + 16, 47 + 14 + 122 + 3 + 4}},
      // All in the date font: "2003年" 53 + 16 against "6月" 26; header 7 × 81 + 96 = 663.
      {TRUE, 1, 1, 2, FALSE, 3, 69, {663 + 3 + 16, 21 + 21 + 122 + 3 + 4}},
      // Only the era year, swapped behind an empty first label: 16 + 165 = 181; no header.
      {FALSE, 2, -1, -1, TRUE, 0, 16, {222 + 3 + 16, 47 + 122 + 3 + 4}},
      // No title; "Wed" 7 × 18 + 96 = 222, as wide as the grid.
      {FALSE, -1, -1, 1, FALSE, 0, 0, {222 + 3 + 16, 14 + 122 + 3 + 4}},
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

    const std::string strCase = "case " + std::to_string(&c - aCases);
    EXPECT_EQ(chip.m_layout.m_nTitleFirstAdvance, c.nFirstAdvance) << strCase;
    EXPECT_EQ(chip.m_layout.m_sizeDefault.cx, c.sizeDefault.cx) << strCase;
    EXPECT_EQ(chip.m_layout.m_sizeDefault.cy, c.sizeDefault.cy) << strCase;
  }
}

// A window that is gone gives no context: the layout measures on the screen's instead, so its
// metrics are those of a live window.
TEST(ChipLayout, DestroyedWindowMeasuresOnTheScreen) {
  CChipHarness live(2003, 6, 15);
  live.Update();
  CChipHarness gone(2003, 6, 15);
  DestroyWindow(gone.m_hWnd);
  gone.Update();
  EXPECT_EQ(gone.m_chip.m_layout.m_sizeDefault.cx, live.m_chip.m_layout.m_sizeDefault.cx);
  EXPECT_EQ(gone.m_chip.m_layout.m_sizeDefault.cy, live.m_chip.m_layout.m_sizeDefault.cy);
  EXPECT_EQ(gone.m_chip.m_layout.m_nDateOffsetX, live.m_chip.m_layout.m_nDateOffsetX);
  EXPECT_EQ(gone.m_chip.m_layout.m_nTitleWidth, live.m_chip.m_layout.m_nTitleWidth);
}

}  // namespace
