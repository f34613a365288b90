// The painting's arithmetic over a client area.
#include <gtest/gtest.h>

#include <climits>

#include "render/PaintGeometry.h"

namespace {

// Both divisions drop the remainder: 211 less 16 leaves 195, so seven columns get 27 each, and 129
// less 4 leaves 125, so the rows get 17.
TEST(PaintGeometry, DefaultSizedClientAreaWithSevenRows) {
  const RECT rc = {0, 0, 211, 129};
  const CPaintGeometry g = ComputePaintGeometry(rc, 16, 4, 7);
  EXPECT_EQ(g.m_nLeft, 8);
  EXPECT_EQ(g.m_nRight, 203);
  EXPECT_EQ(g.m_nWidth, 195);
  EXPECT_EQ(g.m_nColWidth, 27);
  // The first centre is 8 + 27 / 2 = 21, and the others follow 28 apart, one more than the column
  // width.
  const int anCentres[7] = {21, 49, 77, 105, 133, 161, 189};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(g.m_anColCentre[i], anCentres[i]) << "column " << i;
  EXPECT_EQ(g.m_nTop, 2);
  EXPECT_EQ(g.m_nHeight, 125);
  EXPECT_EQ(g.m_nRowHeight, 17);
  EXPECT_EQ(g.m_nFirstRowCentre, 10);
}

// Alignment 1 centres the title at 8 + (195 - 76) / 2 = 67, and 2 ends it at the right edge, 203 -
// 76 = 127. With 3 the labels part: the second ends at the right edge, 203 - 20 = 183, instead of
// following the first by its advance.
TEST(PaintGeometry, TitlePositionsByAlignment) {
  const RECT rc = {0, 0, 211, 129};
  const CPaintGeometry g = ComputePaintGeometry(rc, 16, 4, 7);
  struct Case {
    int nAlign;
    int nFirstX;
    int nSecondX;
  };
  // A title 76 wide: first label advance 56, second label 20 wide.
  const Case aCases[] = {
      {0, 8, 64},  {1, 67, 123}, {2, 127, 183},
      {3, 8, 183}, {7, 8, 64},  // unknown alignments from a damaged stream: left
  };
  for (const Case &c : aCases) {
    const CTitlePositions p = ComputeTitlePositions(g, c.nAlign, 76, 56, 20);
    EXPECT_EQ(p.m_nFirstX, c.nFirstX) << "align " << c.nAlign;
    EXPECT_EQ(p.m_nSecondX, c.nSecondX) << "align " << c.nAlign;
  }
}

TEST(PaintGeometry, SmallAreasGiveNegativeSizesAndNoRowsGiveNoDivision) {
  const RECT rc = {0, 0, 10, 3};
  CPaintGeometry g = ComputePaintGeometry(rc, 16, 4, 7);
  EXPECT_EQ(g.m_nWidth, -6);
  EXPECT_EQ(g.m_nHeight, -1);
  EXPECT_EQ(g.m_nRowHeight, 0);
  g = ComputePaintGeometry(rc, 16, 4, 0);
  EXPECT_EQ(g.m_nRowHeight, 0);
  // 211 minus INT_MIN does not fit an int, so the signs show that extreme spacings must not wrap
  // around.
  g = ComputePaintGeometry({0, 0, 211, 129}, INT_MIN, INT_MAX, 7);
  EXPECT_GT(g.m_nWidth, 0);
  EXPECT_LT(g.m_nHeight, 0);
}

// The column is the weekday less the week start, brought into 0 to 6: day 3 with start 6 gives -3,
// which becomes 4.
TEST(PaintGeometry, WeekdayColumns) {
  struct Case {
    int nWeekday;
    int nWeekStart;
    int nColumn;
  };
  const Case aCases[] = {
      {0, 0, 0},  {6, 0, 6}, {0, 1, 6}, {1, 1, 0},
      {6, 1, 5},  {3, 6, 4}, {0, 7, 0}, {2, -3, 2},  // week starts outside 0 to 6 count as Sunday
      {-1, 0, 6}, {9, 0, 2},                         // weekdays outside 0 to 6 stay inside the columns
  };
  for (const Case &c : aCases)
    EXPECT_EQ(GetWeekdayColumn(c.nWeekday, c.nWeekStart), c.nColumn)
        << c.nWeekday << " from " << c.nWeekStart;
}

}  // namespace
