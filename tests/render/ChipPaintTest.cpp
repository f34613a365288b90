// A real chip painted into a DIB section: colours by cell, today marks, shadows, week start,
// title alignment and background bitmaps.
#include <gtest/gtest.h>

#include "ChipHarness.h"
#include "PictureComparison.h"
#include "QuadrantBitmap.h"
#include "ShownColour.h"

namespace {

// Solid glyph pixels a bold 16-pixel digit leaves at least.
constexpr int kMinInk = 5;
// Exact-colour matching for glyph cores: blends of one palette colour with white never come
// this close to another.
constexpr int kTight = 8;

const COLORREF kaPalette[] = {kText, kSaturday, kSunday, kHoliday, kToday, kTitle};

// The cell's text is in cr and in no other colour of the palette.
void ExpectTextColour(const CPixels &pixels, const RECT &rc, COLORREF cr, const std::string &strWhat) {
  EXPECT_GE(CountNear(pixels, rc, cr, kTight), kMinInk) << strWhat;
  for (COLORREF crOther : kaPalette) {
    if (crOther != cr) {
      EXPECT_EQ(CountNear(pixels, rc, crOther, kTight), 0) << strWhat << ": colour " << ColourText(crOther);
    }
  }
}

RECT Inflate(RECT rc, int dx, int dy) {
  return RECT{rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy};
}

// November 2003: the 1st is a Saturday (column 6), the 2nd a Sunday, the 3rd Culture Day, a
// Monday; the 23rd is a Sunday holiday and the 24th its substitute.
struct CNovemberCell {
  int nDay;
  int nColumn;
  int nWeekRow;
};
constexpr CNovemberCell kNov1 = {1, 6, 0};
constexpr CNovemberCell kNov2 = {2, 0, 1};
constexpr CNovemberCell kNov3 = {3, 1, 1};
constexpr CNovemberCell kNov4 = {4, 2, 1};
constexpr CNovemberCell kNov23 = {23, 0, 4};
constexpr CNovemberCell kNov24 = {24, 1, 4};

// Today on a Saturday, a Sunday and a holiday, with each of its plain colouring styles.
TEST(ChipPaint, DateColoursFollowTodayOverHolidayOverWeekday) {
  struct Cell {
    CNovemberCell cell;
    COLORREF cr;  // the colour without today's marking
  };
  const Cell aCells[] = {
      {kNov1, kSaturday}, {kNov2, kSunday},   {kNov3, kHoliday},
      {kNov4, kText},     {kNov23, kHoliday}, {kNov24, kHoliday},
  };
  for (int nToday : {kNov1.nDay, kNov2.nDay, kNov3.nDay}) {
    for (int nTodayStyle : {0, 1, 3, 4}) {
      CChipHarness h(2003, 11, nToday);
      h.m_chip.m_nTodayStyle = nTodayStyle;
      h.Update();
      const CPixels pixels = h.Paint();
      const std::string strCase =
          "today November " + std::to_string(nToday) + ", style " + std::to_string(nTodayStyle);
      EXPECT_EQ(CountNear(pixels, h.m_rcClient, kUnpainted, 0), 0) << strCase << ": pixels left unpainted";
      EXPECT_EQ(pixels.At(0, 0), kBack) << strCase;

      const bool bTodayColour = nTodayStyle == 1 || nTodayStyle == 3;
      for (const Cell &c : aCells) {
        const COLORREF cr = c.cell.nDay == nToday && bTodayColour ? kToday : c.cr;
        ExpectTextColour(pixels, h.GridCell(c.cell.nColumn, c.cell.nWeekRow), cr,
                         strCase + ", November " + std::to_string(c.cell.nDay));
      }
      // The header knows weekdays only.
      ExpectTextColour(pixels, h.HeaderCell(0), kSunday, strCase + ", header Sunday");
      ExpectTextColour(pixels, h.HeaderCell(1), kText, strCase + ", header Monday");
      ExpectTextColour(pixels, h.HeaderCell(6), kSaturday, strCase + ", header Saturday");
    }
  }
}

TEST(ChipPaint, CircleStylesKeepTheDateColourOrCutTheDigitsOut) {
  struct Case {
    CNovemberCell cell;
    COLORREF cr;  // the date's own colour
  };
  const Case aCases[] = {{kNov1, kSaturday}, {kNov2, kSunday}, {kNov3, kHoliday}};
  for (const Case &c : aCases) {
    for (int nStyle : {2, 5}) {
      CChipHarness h(2003, 11, c.cell.nDay);
      h.m_chip.m_nTodayStyle = nStyle;
      h.m_chip.m_nShadowDepth = 2;
      h.Update();
      const CPixels pixels = h.Paint();
      const std::string strStyle =
          "today November " + std::to_string(c.cell.nDay) + ", style " + std::to_string(nStyle);
      const RECT rcCell = h.GridCell(c.cell.nColumn, c.cell.nWeekRow);
      const int nCellArea = (rcCell.right - rcCell.left) * (rcCell.bottom - rcCell.top);
      EXPECT_GE(CountNear(pixels, rcCell, kToday, kTight), nCellArea / 3) << strStyle << ": the circle";

      // The digits' box, where today's text lies.
      const CCalendarChip &chip = h.m_chip;
      const int x = h.Geometry().m_anColCentre[c.cell.nColumn] + chip.m_layout.m_nDateOffsetX;
      const int y = (rcCell.top + rcCell.bottom) / 2 + chip.m_layout.m_nDateOffsetY;
      const RECT rcDigits = {x, y, x - 2 * chip.m_layout.m_nDateOffsetX,
                             y - 2 * chip.m_layout.m_nDateOffsetY};
      if (nStyle == 2) {
        EXPECT_GE(CountNear(pixels, rcCell, c.cr, kTight), kMinInk) << strStyle;
        EXPECT_GE(CountNear(pixels, rcCell, kShadow, kTight), kMinInk) << strStyle;
        EXPECT_EQ(CountNear(pixels, rcDigits, kBack, kTight), 0) << strStyle;
      } else {
        EXPECT_EQ(CountNear(pixels, rcCell, c.cr, kTight), 0) << strStyle;
        EXPECT_EQ(CountNear(pixels, rcCell, kShadow, kTight), 0) << strStyle << ": no shadow for today";
        EXPECT_GE(CountNear(pixels, rcDigits, kBack, kTight), kMinInk)
            << strStyle << ": the background shows";
      }
      // Every other date keeps its shadow.
      EXPECT_GE(CountNear(pixels, h.GridCell(kNov4.nColumn, kNov4.nWeekRow), kShadow, kTight), kMinInk)
          << strStyle;
    }
  }
}

// December 2033 with both lunar lines: the 18th a Sunday, the 21st a Wednesday, the 22nd
// (today) a Thursday, the 23rd a holiday of the factory rules; all in week row 3.
TEST(ChipPaint, LunarLinesLieUnderTheNumberInItsColourAndTodayMarksTheNumberAlone) {
  struct Cell {
    int nDay;
    int nColumn;
    COLORREF cr;  // the date's own colour
  };
  const Cell aCells[] = {{18, 0, kSunday}, {21, 3, kText}, {22, 4, kText}, {23, 5, kHoliday}};
  for (int nTodayStyle : {1, 2, 5}) {
    CChipHarness h(2033, 12, 22, 420, 420);
    h.m_chip.m_nLunarStyle = 3;
    h.m_chip.m_nTodayStyle = nTodayStyle;
    h.m_chip.m_nShadowDepth = 1;
    h.Update();
    const CPixels pixels = h.Paint();
    const CChipLayout &layout = h.m_chip.m_layout;
    for (const Cell &c : aCells) {
      const std::string strCase = "today style " + std::to_string(nTodayStyle) + ", December " + std::to_string(c.nDay);
      const RECT rcCell = h.GridCell(c.nColumn, 3);
      const int nCentreY = (rcCell.top + rcCell.bottom) / 2;
      const int nLinesTop = nCentreY + layout.m_nLunarOffsetY;
      const RECT rcNumber = {rcCell.left, nCentreY + layout.m_nDateOffsetY, rcCell.right, nLinesTop};
      // Each line in a band of its own under the number; the circle may reach into the first.
      for (int nLine = 0; nLine < 2; ++nLine) {
        const RECT rcLine = {rcCell.left, nLinesTop + nLine * layout.m_nLunarLineHeight, rcCell.right,
                             nLinesTop + (nLine + 1) * layout.m_nLunarLineHeight};
        const std::string strLine = strCase + ", line " + std::to_string(nLine + 1);
        if (nLine == 1 || c.nDay != 22 || nTodayStyle == 1) ExpectTextColour(pixels, rcLine, c.cr, strLine);
        EXPECT_GT(CountNear(pixels, rcLine, kShadow), 0) << strLine << ": the numbers' shadow";
      }
      if (c.nDay != 22) {
        ExpectTextColour(pixels, rcNumber, c.cr, strCase + ", the number");
      } else if (nTodayStyle == 1) {
        ExpectTextColour(pixels, rcNumber, kToday, strCase + ", the number");
      } else {
        const int nArea = (rcNumber.right - rcNumber.left) * (rcNumber.bottom - rcNumber.top);
        EXPECT_GE(CountNear(pixels, rcNumber, kToday, kTight), nArea / 4) << strCase << ": the circle";
      }
    }
  }
}

TEST(ChipPaint, BiggerTodayStylesDrawTodayLarger) {
  for (int nStyle : {3, 4}) {
    CChipHarness h(2003, 11, 3);
    h.m_chip.m_nTodayStyle = nStyle;
    h.Update();
    const CPixels pixels = h.Paint();
    const COLORREF crToday = nStyle == 3 ? kToday : kHoliday;
    const int nRowHeight = h.Geometry().m_nRowHeight;
    const RECT rcToday = InkBounds(
        pixels, Inflate(h.GridCell(kNov3.nColumn, kNov3.nWeekRow), 0, nRowHeight / 3), crToday, kTight);
    const RECT rcOrdinary = InkBounds(pixels, h.GridCell(kNov4.nColumn, kNov4.nWeekRow), kText, kTight);
    ASSERT_GT(rcOrdinary.bottom - rcOrdinary.top, 0);
    EXPECT_GE((rcToday.bottom - rcToday.top) * 10, (rcOrdinary.bottom - rcOrdinary.top) * 14)
        << "today style " << nStyle;
  }
}

TEST(ChipPaint, ShadowLiesDepthPixelsOffBeforeTheText) {
  for (int nDepth : {0, 2, -2}) {
    CChipHarness h(2003, 11, 3);
    h.m_chip.m_nShadowDepth = nDepth;
    h.Update();
    const CPixels pixels = h.Paint();
    if (nDepth == 0) {
      EXPECT_EQ(CountNear(pixels, h.m_rcClient, kShadow, kTight), 0);
      continue;
    }
    const RECT rcCell = Inflate(h.GridCell(kNov4.nColumn, kNov4.nWeekRow), 3, 3);
    const RECT rcText = InkBounds(pixels, rcCell, kText, kTight);
    const RECT rcShadow = InkBounds(pixels, rcCell, kShadow, kTight);
    ASSERT_GT(rcText.right, rcText.left);
    ASSERT_GT(rcShadow.right, rcShadow.left) << "depth " << nDepth;
    // The text covers its shadow where they overlap, so the shadow shows on the far side.
    if (nDepth > 0) {
      EXPECT_NEAR(rcShadow.right, rcText.right + nDepth, 1);
      EXPECT_NEAR(rcShadow.bottom, rcText.bottom + nDepth, 1);
    } else {
      EXPECT_NEAR(rcShadow.left, rcText.left + nDepth, 1);
      EXPECT_NEAR(rcShadow.top, rcText.top + nDepth, 1);
    }
  }
}

TEST(ChipPaint, RestDayTakesTheSundayColourAndSaturdayKeepsItsOwnUnlessItIsTheRestDay) {
  // June 2003 from the 1st, a Sunday: column c holds weekday c; the second week has no holiday.
  for (int nRestDay : {0, 1, 3, 6}) {
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nRestDay = nRestDay;
    h.Update();
    const CPixels pixels = h.Paint();
    for (int nWeekday = 0; nWeekday < 7; ++nWeekday) {
      const COLORREF cr = nWeekday == nRestDay ? kSunday : nWeekday == 6 ? kSaturday : kText;
      const std::string strCase =
          "rest day " + std::to_string(nRestDay) + ", weekday " + std::to_string(nWeekday);
      ExpectTextColour(pixels, h.HeaderCell(nWeekday), cr, strCase + ", header");
      ExpectTextColour(pixels, h.GridCell(nWeekday, 1), cr,
                       strCase + ", June " + std::to_string(8 + nWeekday));
    }
  }
}

// Every week start with months beginning on a Sunday, a Saturday and a Monday: the header's
// colours, the blank cells before the 1st, and the last day's cell with nothing after it.
TEST(ChipPaint, WeekStartMovesTheHeaderTheFirstAndTheLast) {
  // By week start, Sunday to Saturday: the columns of the header's Sunday and Saturday.
  const int anSundayColumn[7] = {0, 6, 5, 4, 3, 2, 1};
  const int anSaturdayColumn[7] = {6, 5, 4, 3, 2, 1, 0};
  struct Month {
    const char *pszText;
    int nDays;
    int anFirstColumn[7];  // by week start: the column of the 1st
    int anWeeks[7];        // by week start: the rows of dates
  };
  const Month aMonths[] = {
      {"2003/06", 30, {0, 6, 5, 4, 3, 2, 1}, {5, 6, 5, 5, 5, 5, 5}},  // the 1st a Sunday
      {"2003/11", 30, {6, 5, 4, 3, 2, 1, 0}, {6, 5, 5, 5, 5, 5, 5}},  // a Saturday
      {"2003/12", 31, {1, 0, 6, 5, 4, 3, 2}, {5, 5, 6, 6, 5, 5, 5}},  // a Monday
      {"2009/02", 28, {0, 6, 5, 4, 3, 2, 1}, {4, 5, 5, 5, 5, 5, 5}},  // a Sunday, 28 days
  };
  for (const Month &m : aMonths) {
    for (int nWeekStart = 0; nWeekStart < 7; ++nWeekStart) {
      CChipHarness h(2003, 1, 10);
      h.m_chip.m_nWeekStart = nWeekStart;
      h.Update(m.pszText);
      const CPixels pixels = h.Paint();
      const std::string strCase = std::string(m.pszText) + ", week start " + std::to_string(nWeekStart);
      const int nFirstColumn = m.anFirstColumn[nWeekStart];
      const int nLast = nFirstColumn + m.nDays - 1;
      EXPECT_EQ(h.m_chip.m_layout.m_nWeeks, m.anWeeks[nWeekStart]) << strCase;

      for (int nColumn = 0; nColumn < 7; ++nColumn) {
        const COLORREF cr = nColumn == anSundayColumn[nWeekStart]     ? kSunday
                            : nColumn == anSaturdayColumn[nWeekStart] ? kSaturday
                                                                      : kText;
        ExpectTextColour(pixels, h.HeaderCell(nColumn), cr,
                         strCase + ", header column " + std::to_string(nColumn));
        if (nColumn < nFirstColumn) {
          EXPECT_EQ(CountOther(pixels, h.GridCell(nColumn, 0), kBack, 0), 0)
              << strCase << ": column " << nColumn << " before the 1st";
        }
      }
      EXPECT_GE(CountOther(pixels, h.GridCell(nFirstColumn, 0), kBack), kMinInk) << strCase << ": the 1st";
      EXPECT_GE(CountOther(pixels, h.GridCell(nLast % 7, nLast / 7), kBack), kMinInk)
          << strCase << ": the last";
      if (nLast % 7 < 6) {
        EXPECT_EQ(CountOther(pixels, h.GridCell(nLast % 7 + 1, nLast / 7), kBack, 0), 0)
            << strCase << ": after the last";
      }
    }
  }
}

TEST(ChipPaint, TitleFollowsItsAlignment) {
  for (int nAlign = 0; nAlign <= 3; ++nAlign) {
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nTitleAlign = nAlign;
    h.Update();
    const CPixels pixels = h.Paint();
    const CPaintGeometry g = h.Geometry();
    const RECT rcInk = InkBounds(pixels, h.TitleRow(), kTitle, kTight);
    const std::string strAlign = "align " + std::to_string(nAlign);
    ASSERT_GT(rcInk.right, rcInk.left) << strAlign;
    // Side bearings keep the ink a few pixels inside the text's advance.
    constexpr int kBearing = 4;
    switch (nAlign) {
      case 0:
        EXPECT_NEAR(rcInk.left, g.m_nLeft, kBearing) << strAlign;
        EXPECT_LT(rcInk.right, (g.m_nLeft + g.m_nRight) / 2 + kBearing) << strAlign;
        break;
      case 1:
        EXPECT_NEAR((rcInk.left + rcInk.right) / 2, (g.m_nLeft + g.m_nRight) / 2, kBearing) << strAlign;
        break;
      case 2:
        EXPECT_NEAR(rcInk.right, g.m_nRight, kBearing) << strAlign;
        EXPECT_GT(rcInk.left, (g.m_nLeft + g.m_nRight) / 2 - kBearing) << strAlign;
        break;
      default: {
        EXPECT_NEAR(rcInk.left, g.m_nLeft, kBearing) << strAlign;
        EXPECT_NEAR(rcInk.right, g.m_nRight, kBearing) << strAlign;
        // Nothing between the year at the left and the month at the right.
        const int nMid = (g.m_nLeft + g.m_nRight) / 2;
        RECT rcMiddle = h.TitleRow();
        rcMiddle.left = nMid - 10;
        rcMiddle.right = nMid + 10;
        EXPECT_EQ(CountNear(pixels, rcMiddle, kTitle, kTight), 0) << strAlign;
        break;
      }
    }
  }
}

// One label shown, first or second: where it lands follows from the alignment and from the
// spacing that the year style adds to the first label's advance, whichever label comes first.
TEST(ChipPaint, LoneTitleLabelFollowsAlignmentAndTheYearSpacing) {
  enum Edge { kLeft, kCentre, kRight };
  struct Case {
    int nAlign;
    int nYearStyle;
    int nMonthStyle;
    BOOL bSwap;
    Edge edge;
    int nHalfSpacings;  // the ink's edge lies this many half column spacings off its anchor
  };
  const Case aCases[] = {
      {0, 1, -1, FALSE, kLeft, 0},   {0, 1, -1, TRUE, kLeft, 2},     {0, -1, 3, FALSE, kLeft, 0},
      {0, -1, 3, TRUE, kLeft, 0},    {1, 1, -1, FALSE, kCentre, -1}, {1, 1, -1, TRUE, kCentre, 1},
      {1, -1, 3, FALSE, kCentre, 0}, {1, -1, 3, TRUE, kCentre, 0},   {2, 1, -1, FALSE, kRight, -2},
      {2, 1, -1, TRUE, kRight, 0},   {2, -1, 3, FALSE, kRight, 0},   {2, -1, 3, TRUE, kRight, 0},
      {3, 1, -1, FALSE, kLeft, 0},   {3, 1, -1, TRUE, kRight, 0},    {3, -1, 3, FALSE, kRight, 0},
      {3, -1, 3, TRUE, kLeft, 0},
  };
  for (const Case &c : aCases) {
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nTitleAlign = c.nAlign;
    h.m_chip.m_nYearStyle = c.nYearStyle;
    h.m_chip.m_nMonthStyle = c.nMonthStyle;
    h.m_chip.m_bSwapYearMonth = c.bSwap;
    h.Update();
    const CPixels pixels = h.Paint();
    const CPaintGeometry g = h.Geometry();
    const RECT rcInk = InkBounds(pixels, h.TitleRow(), kTitle, kTight);
    const std::string strCase = "align " + std::to_string(c.nAlign) +
                                (c.nYearStyle != -1 ? ", year" : ", month") + (c.bSwap ? ", swapped" : "");
    ASSERT_GT(rcInk.right, rcInk.left) << strCase;
    const int nOffset = c.nHalfSpacings * h.m_chip.m_nColSpacing / 2;
    constexpr int kBearing = 3;
    switch (c.edge) {
      case kLeft:
        EXPECT_NEAR(rcInk.left, g.m_nLeft + nOffset, kBearing) << strCase;
        break;
      case kCentre:
        EXPECT_NEAR((rcInk.left + rcInk.right) / 2, g.m_nLeft + g.m_nWidth / 2 + nOffset, kBearing) << strCase;
        break;
      case kRight:
        EXPECT_NEAR(rcInk.right, g.m_nRight + nOffset, kBearing) << strCase;
        break;
    }
  }
}

// Every pixel that shows a colour of the bitmap or the background shows the one the
// placement puts there, and most pixels do (the rest are tiny glyphs).
template <typename TExpected>
void ExpectBackground(const CPixels &pixels, TExpected expected, const std::string &strWhat) {
  const COLORREF acrKnown[] = {kQuadrantTopLeft, kQuadrantTopRight, kQuadrantBottomLeft, kQuadrantBottomRight,
                               kBack};
  int nMatching = 0;
  int nWrong = 0;
  for (int y = 0; y < pixels.m_nHeight; ++y)
    for (int x = 0; x < pixels.m_nWidth; ++x) {
      const COLORREF cr = pixels.At(x, y);
      if (cr == expected(x, y))
        ++nMatching;
      else if (std::find(std::begin(acrKnown), std::end(acrKnown), cr) != std::end(acrKnown))
        ++nWrong;
    }
  EXPECT_EQ(nWrong, 0) << strWhat;
  EXPECT_GE(nMatching * 10, pixels.m_nWidth * pixels.m_nHeight * 6) << strWhat;
}

class ChipBitmapTest : public ::testing::Test {
 protected:
  // A chip whose every text is one dark colour in a tiny font, with the bitmap behind it.
  static void Prepare(CChipHarness &h, int nPlacement, const std::string &strPath) {
    h.m_lfHost = MakeHostFont(-3);
    h.m_crHostText = RGB(1, 2, 3);
    CCalendarChip &chip = h.m_chip;
    chip.m_crSaturday = chip.m_crSunday = chip.m_crHoliday = chip.m_crToday = chip.m_crTitle = RGB(1, 2, 3);
    chip.m_nBackground = 1;
    chip.m_nBitmapPlacement = nPlacement;
    chip.m_strBitmapPath = strPath.c_str();
    h.Update();
  }
};

TEST_F(ChipBitmapTest, TileCoversTheSurfaceFromTheTopLeft) {
  struct Case {
    int nBitmapWidth;
    int nBitmapHeight;
    int nChipWidth;
    int nChipHeight;
  };
  // Several whole and cut copies, a bitmap wider than tall, and one larger than the chip.
  for (const Case &c : {Case{10, 10, 25, 15}, Case{6, 10, 25, 15}, Case{40, 30, 25, 15}}) {
    CQuadrantBitmap bitmap(c.nBitmapWidth, c.nBitmapHeight);
    CChipHarness h(2003, 6, 15, c.nChipWidth, c.nChipHeight);
    Prepare(h, 1, bitmap.m_strPath);
    ASSERT_NE(h.m_chip.m_layout.m_background.m_bitmap.GetSafeHandle(), nullptr);
    EXPECT_EQ(h.m_chip.m_layout.m_background.m_nBitmapWidth, c.nBitmapWidth);
    EXPECT_EQ(h.m_chip.m_layout.m_background.m_nBitmapHeight, c.nBitmapHeight);
    ExpectBackground(
        h.Paint(), [&](int x, int y) { return bitmap.At(x % c.nBitmapWidth, y % c.nBitmapHeight); },
        "tile " + std::to_string(c.nBitmapWidth) + " x " + std::to_string(c.nBitmapHeight) + " on " +
            std::to_string(c.nChipWidth) + " x " + std::to_string(c.nChipHeight));
  }
}

TEST_F(ChipBitmapTest, CentreSitsInTheAreaInsideTheHalfSpacings) {
  CQuadrantBitmap bitmap(10, 10);
  {
    // The area inside the half spacings starts at (8, 2), 9 wide and 11 high; half of 9 - 10
    // truncates to 0, so the bitmap's top left lands at (8, 2).
    CChipHarness h(2003, 6, 15, 25, 15);
    Prepare(h, 0, bitmap.m_strPath);
    ExpectBackground(
        h.Paint(),
        [&](int x, int y) {
          const bool bInside = x >= 8 && x < 18 && y >= 2 && y < 12;
          return bInside ? bitmap.At(x - 8, y - 2) : kBack;
        },
        "centre");
  }
  {
    // Larger than the area: its middle part shows, cut on all sides.
    CChipHarness h(2003, 6, 15, 6, 6);
    h.m_chip.m_nColSpacing = 0;
    h.m_chip.m_nRowSpacing = 0;
    Prepare(h, 0, bitmap.m_strPath);
    ExpectBackground(
        h.Paint(), [&](int x, int y) { return bitmap.At(x + 2, y + 2); }, "centre, cut");
  }
}

TEST_F(ChipBitmapTest, StretchFillsTheSurface) {
  struct Case {
    int nBitmapWidth;
    int nBitmapHeight;
    int nChipWidth;
    int nChipHeight;
  };
  // Enlarged both ways, and shrunk across while enlarged down.
  for (const Case &c : {Case{10, 10, 20, 20}, Case{40, 10, 20, 40}}) {
    CQuadrantBitmap bitmap(c.nBitmapWidth, c.nBitmapHeight);
    CChipHarness h(2003, 6, 15, c.nChipWidth, c.nChipHeight);
    Prepare(h, 2, bitmap.m_strPath);
    ExpectBackground(
        h.Paint(),
        [&](int x, int y) {
          return bitmap.At(x * c.nBitmapWidth / c.nChipWidth, y * c.nBitmapHeight / c.nChipHeight);
        },
        "stretch " + std::to_string(c.nBitmapWidth) + " x " + std::to_string(c.nBitmapHeight) + " onto " +
            std::to_string(c.nChipWidth) + " x " + std::to_string(c.nChipHeight));
  }
}

// The background made for one client size is made again when the window changes size without
// a new layout, as a host may resize it, and the picture is the one the placement gives.
TEST_F(ChipBitmapTest, ResizedWindowsShowTheSamePlacement) {
  CQuadrantBitmap bitmap(10, 10);
  const SIZE aSizes[] = {{50, 40}, {50, 40}, {80, 60}, {50, 40}, {60, 80}};
  for (int nPlacement : {0, 1, 2}) {
    CChipHarness h(2003, 6, 15, 20, 20);
    h.m_chip.m_nColSpacing = 0;
    h.m_chip.m_nRowSpacing = 0;
    Prepare(h, nPlacement, bitmap.m_strPath);
    for (const SIZE &size : aSizes) {
      MoveWindow(h.m_hWnd, 0, 0, size.cx, size.cy, FALSE);
      GetClientRect(h.m_hWnd, &h.m_rcClient);
      const int nWidth = h.m_rcClient.right, nHeight = h.m_rcClient.bottom;
      ExpectBackground(
          h.Paint(),
          [&](int x, int y) {
            switch (nPlacement) {
              case 0: {
                const int nLeft = (nWidth - 10) / 2, nTop = (nHeight - 10) / 2;
                const bool bInside = x >= nLeft && x < nLeft + 10 && y >= nTop && y < nTop + 10;
                return bInside ? bitmap.At(x - nLeft, y - nTop) : kBack;
              }
              case 1:
                return bitmap.At(x % 10, y % 10);
              default:
                return bitmap.At(x * 10 / nWidth, y * 10 / nHeight);
            }
          },
          "placement " + std::to_string(nPlacement) + " at " + std::to_string(nWidth) + " x " +
              std::to_string(nHeight));
    }
  }
}

TEST_F(ChipBitmapTest, UnloadableBitmapPaintsLikeTheBackgroundColour) {
  CChipHarness plain(2003, 6, 15);
  plain.Update();
  const CPixels expected = plain.Paint();
  for (const char *pszPath : {"", "no such file.bmp", "/"}) {
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nBackground = 1;
    h.m_chip.m_nBitmapPlacement = 1;
    h.m_chip.m_strBitmapPath = pszPath;
    h.Update();
    EXPECT_EQ(h.m_chip.m_layout.m_background.m_bitmap.GetSafeHandle(), nullptr) << pszPath;
    EXPECT_EQ(h.m_chip.m_layout.m_background.m_nBitmapWidth, 0) << pszPath;
    EXPECT_TRUE(SamePicture(expected.m_nWidth, h.Paint().m_acr, expected.m_acr)) << pszPath;
  }
}

TEST(ChipPaint, AreaSmallerThanTheSpacingsPaintsWithoutFailing) {
  CChipHarness h(2003, 6, 15, 10, 3);
  h.Update();
  const CPixels pixels = h.Paint();
  EXPECT_EQ(CountNear(pixels, h.m_rcClient, kUnpainted, 0), 0);
}

}  // namespace
