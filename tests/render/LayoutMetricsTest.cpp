// The layout's arithmetic on given text sizes.
#include <gtest/gtest.h>

#include "render/LayoutMetrics.h"

namespace {

// Spacings 16 and 4, shadow 1, year and month shown (40 and 20 wide, 12 high), weekday
// labels at most 12 × 12, "88" 14 × 12, five week rows.
CLayoutMeasures TypicalMeasures() {
  CLayoutMeasures m = {};
  m.m_sizeTitleFirst = {40, 12};
  m.m_sizeTitleSecond = {20, 12};
  m.m_sizeWeekdayMax = {12, 12};
  m.m_sizeDate = {14, 12};
  m.m_bShowTitle = TRUE;
  m.m_bYearShown = TRUE;
  m.m_bShowWeekdays = TRUE;
  m.m_nWeeks = 5;
  m.m_nColSpacing = 16;
  m.m_nRowSpacing = 4;
  m.m_nShadowDepth = 1;
  m.m_nTitleAlign = 1;
  return m;
}

TEST(LayoutMetrics, TypicalMeasuresGiveOffsetsDefaultSizeAndRows) {
  const CLayoutMetrics metrics = ComputeLayoutMetrics(TypicalMeasures());
  EXPECT_EQ(metrics.m_nTitleFirstAdvance, 56);
  EXPECT_EQ(metrics.m_nTitleSecondWidth, 20);
  EXPECT_EQ(metrics.m_nTitleWidth, 76);
  EXPECT_EQ(metrics.m_nTitleOffsetY, -6);
  EXPECT_EQ(metrics.m_nWeekdayOffsetY, -6);
  EXPECT_EQ(metrics.m_nDateOffsetX, -7);
  EXPECT_EQ(metrics.m_nDateOffsetY, -6);
  EXPECT_EQ(metrics.m_sizeDefault.cx, 211);
  EXPECT_EQ(metrics.m_sizeDefault.cy, 129);
  EXPECT_EQ(metrics.m_nRows, 7);
}

TEST(LayoutMetrics, LinesUnderTheDatesGrowEveryRowAndWidenTheColumns) {
  struct Case {
    int nLines;
    SIZE sizeLine;
    int nDateOffsetY, nBlockShiftY, nLunarHeight, nLunarOffsetY;
    SIZE sizeDefault;
  };
  const Case aCases[] = {
      // Without lines, the typical sizes.
      {0, {30, 10}, -6, 0, 0, 6, {211, 129}},
      // Two lines 10 high under "88" 12 high: a block 32 high, the number 10 up; each of the
      // seven rows 20 higher; columns as wide as the widest line.
      {2, {30, 10}, -16, -10, 20, -4, {7 * 30 + 96 + 17, 129 + 7 * 20}},
      // One line narrower than "88" leaves the width alone; an odd block height truncates.
      {1, {9, 7}, -9, -3, 7, 3, {211, 129 + 7 * 7}},
      // A damaged count draws no more than the two lines there are.
      {9, {30, 10}, -16, -10, 20, -4, {7 * 30 + 96 + 17, 129 + 7 * 20}},
  };
  for (const Case &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nLines << " lines");
    CLayoutMeasures m = TypicalMeasures();
    m.m_nLunarLines = c.nLines;
    m.m_sizeLunarLine = c.sizeLine;
    const CLayoutMetrics metrics = ComputeLayoutMetrics(m);
    EXPECT_EQ(metrics.m_nDateOffsetY, c.nDateOffsetY);
    EXPECT_EQ(metrics.m_nBlockShiftY, c.nBlockShiftY);
    EXPECT_EQ(metrics.m_nLunarHeight, c.nLunarHeight);
    EXPECT_EQ(metrics.m_nLunarOffsetY, c.nLunarOffsetY);
    EXPECT_EQ(metrics.m_sizeDefault.cx, c.sizeDefault.cx);
    EXPECT_EQ(metrics.m_sizeDefault.cy, c.sizeDefault.cy);
    EXPECT_EQ(metrics.m_nRows, 7);
    // The labels stay centred in their taller rows.
    EXPECT_EQ(metrics.m_nTitleOffsetY, -6);
    EXPECT_EQ(metrics.m_nWeekdayOffsetY, -6);
  }
}

TEST(LayoutMetrics, TitleVariants) {
  struct Case {
    const char *pszName;
    BOOL bShowTitle;
    BOOL bYearShown;
    SIZE sizeFirst;
    SIZE sizeSecond;
    int nTitleAlign;
    int nFirstAdvance;
    int nTitleWidth;
    int nTitleOffsetY;
  };
  const Case aCases[] = {
      // Only the month: the first label is empty and adds no spacing.
      {"month only", TRUE, FALSE, {0, 0}, {20, 13}, 1, 0, 20, -6},
      // Swapped, year hidden: the month comes first without spacing.
      {"swapped, year hidden", TRUE, FALSE, {20, 12}, {0, 0}, 0, 20, 20, -6},
      // Swapped, month hidden: the empty first label advances by the spacing.
      {"swapped, month hidden", TRUE, TRUE, {0, 0}, {40, 12}, 2, 16, 56, -6},
      // Year left and month right: the larger part, not the sum.
      {"align 3", TRUE, TRUE, {40, 12}, {20, 15}, 3, 56, 56, -7},
      {"align 3, long month", TRUE, TRUE, {10, 12}, {60, 12}, 3, 26, 60, -6},
  };
  for (const Case &c : aCases) {
    CLayoutMeasures m = TypicalMeasures();
    m.m_bShowTitle = c.bShowTitle;
    m.m_bYearShown = c.bYearShown;
    m.m_sizeTitleFirst = c.sizeFirst;
    m.m_sizeTitleSecond = c.sizeSecond;
    m.m_nTitleAlign = c.nTitleAlign;
    const CLayoutMetrics metrics = ComputeLayoutMetrics(m);
    EXPECT_EQ(metrics.m_nTitleFirstAdvance, c.nFirstAdvance) << c.pszName;
    EXPECT_EQ(metrics.m_nTitleWidth, c.nTitleWidth) << c.pszName;
    EXPECT_EQ(metrics.m_nTitleOffsetY, c.nTitleOffsetY) << c.pszName;
  }
}

// Both title labels hidden, as the layout measures them then: empty.
void HideTitle(CLayoutMeasures &m) {
  m.m_bShowTitle = FALSE;
  m.m_bYearShown = FALSE;
  m.m_sizeTitleFirst = {0, 0};
  m.m_sizeTitleSecond = {0, 0};
}

TEST(LayoutMetrics, DefaultSizeFollowsTheShownRowsAndTheWidestPart) {
  struct Case {
    const char *pszName;
    void (*change)(CLayoutMeasures &m);
    int cx;
    int cy;
    int nRows;
  };
  // Width: the widest of title, weekday labels and dates, plus shadow and column spacing;
  // height: title and header rows with their spacing, the week rows, shadow and row spacing.
  const Case aCases[] = {
      {"typical", [](CLayoutMeasures &) {}, 211, 129, 7},
      {"title hidden", HideTitle, 211, 113, 6},
      // Measured but hidden, the weekday labels neither widen nor heighten.
      {"title and header hidden, four weeks",
       [](CLayoutMeasures &m) {
         HideTitle(m);
         m.m_bShowWeekdays = FALSE;
         m.m_nWeeks = 4;
         m.m_sizeWeekdayMax = {30, 30};
       },
       211, 81, 4},
      {"six weeks", [](CLayoutMeasures &m) { m.m_nWeeks = 6; }, 211, 145, 8},
      {"long year label", [](CLayoutMeasures &m) { m.m_sizeTitleFirst = {300, 12}; }, 353, 129, 7},
      {"wide weekday labels", [](CLayoutMeasures &m) { m.m_sizeWeekdayMax = {30, 12}; }, 323, 129, 7},
      {"tall title", [](CLayoutMeasures &m) { m.m_sizeTitleSecond = {20, 21}; }, 211, 138, 7},
  };
  for (const Case &c : aCases) {
    CLayoutMeasures m = TypicalMeasures();
    c.change(m);
    const CLayoutMetrics metrics = ComputeLayoutMetrics(m);
    EXPECT_EQ(metrics.m_sizeDefault.cx, c.cx) << c.pszName;
    EXPECT_EQ(metrics.m_sizeDefault.cy, c.cy) << c.pszName;
    EXPECT_EQ(metrics.m_nRows, c.nRows) << c.pszName;
  }
}

TEST(LayoutMetrics, DamagedSpacingsStayWithinInt) {
  CLayoutMeasures m = TypicalMeasures();
  m.m_nColSpacing = INT_MAX;
  m.m_nRowSpacing = INT_MIN;
  m.m_nShadowDepth = INT_MAX;
  const CLayoutMetrics metrics = ComputeLayoutMetrics(m);
  EXPECT_GT(metrics.m_sizeDefault.cx, 0);
  EXPECT_LT(metrics.m_sizeDefault.cy, 0);
  EXPECT_EQ(metrics.m_nRows, 7);
}

}  // namespace
