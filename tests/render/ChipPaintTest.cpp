// A real chip painted into a DIB section: colours by cell, today marks, shadows, week start,
// title alignment and background bitmaps.
#include <gtest/gtest.h>

#include "ChipHarness.h"
#include "QuadrantBitmap.h"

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
      EXPECT_EQ(CountNear(pixels, rc, crOther, kTight), 0) << strWhat << ": colour " << std::hex << crOther;
    }
  }
}

RECT Inflate(RECT rc, int dx, int dy) {
  return RECT{rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy};
}

// November 2003 with today the 3rd, Culture Day, a Monday. The 1st is a Saturday (column 6);
// the 23rd is a Sunday holiday and the 24th its substitute.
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

TEST(ChipPaint, DateColoursFollowTodayOverHolidayOverWeekday) {
  struct Case {
    int nTodayStyle;
    COLORREF crToday;
  };
  const Case aCases[] = {{0, kHoliday}, {1, kToday}, {3, kToday}, {4, kHoliday}};
  for (const Case &c : aCases) {
    CChipHarness h(2003, 11, 3);
    h.m_chip.m_nTodayStyle = c.nTodayStyle;
    h.Update();
    const CPixels pixels = h.Paint();
    const std::string strStyle = "today style " + std::to_string(c.nTodayStyle);
    EXPECT_EQ(CountNear(pixels, h.m_rcClient, kUnpainted, 0), 0) << "pixels left unpainted";
    EXPECT_EQ(pixels.At(0, 0), kBack);

    const struct {
      CNovemberCell cell;
      COLORREF cr;
    } aCells[] = {
        {kNov1, kSaturday}, {kNov2, kSunday},   {kNov3, c.crToday},
        {kNov4, kText},     {kNov23, kHoliday}, {kNov24, kHoliday},
    };
    for (const auto &cell : aCells) {
      ExpectTextColour(pixels, h.GridCell(cell.cell.nColumn, cell.cell.nWeekRow), cell.cr,
                       strStyle + ", November " + std::to_string(cell.cell.nDay));
    }
    // The header knows weekdays only.
    ExpectTextColour(pixels, h.HeaderCell(0), kSunday, strStyle + ", header Sunday");
    ExpectTextColour(pixels, h.HeaderCell(1), kText, strStyle + ", header Monday");
    ExpectTextColour(pixels, h.HeaderCell(6), kSaturday, strStyle + ", header Saturday");
  }
}

TEST(ChipPaint, CircleStylesKeepTheDateColourOrCutTheDigitsOut) {
  for (int nStyle : {2, 5}) {
    CChipHarness h(2003, 11, 3);
    h.m_chip.m_nTodayStyle = nStyle;
    h.m_chip.m_nShadowDepth = 2;
    h.Update();
    const CPixels pixels = h.Paint();
    const std::string strStyle = "today style " + std::to_string(nStyle);
    const RECT rcCell = h.GridCell(kNov3.nColumn, kNov3.nWeekRow);
    const int nCellArea = (rcCell.right - rcCell.left) * (rcCell.bottom - rcCell.top);
    EXPECT_GE(CountNear(pixels, rcCell, kToday, kTight), nCellArea / 3) << strStyle << ": the circle";

    // The digits' box, where the text of the 3rd lies.
    const CCalendarChip &chip = h.m_chip;
    const int x = h.Geometry().m_anColCentre[kNov3.nColumn] + chip.m_nDateOffsetX;
    const int y = (rcCell.top + rcCell.bottom) / 2 + chip.m_nDateOffsetY;
    const RECT rcDigits = {x, y, x - 2 * chip.m_nDateOffsetX, y - 2 * chip.m_nDateOffsetY};
    if (nStyle == 2) {
      EXPECT_GE(CountNear(pixels, rcCell, kHoliday, kTight), kMinInk) << strStyle;
      EXPECT_GE(CountNear(pixels, rcCell, kShadow, kTight), kMinInk) << strStyle;
      EXPECT_EQ(CountNear(pixels, rcDigits, kBack, kTight), 0) << strStyle;
    } else {
      EXPECT_EQ(CountNear(pixels, rcCell, kHoliday, kTight), 0) << strStyle;
      EXPECT_EQ(CountNear(pixels, rcCell, kShadow, kTight), 0) << strStyle << ": no shadow for today";
      EXPECT_GE(CountNear(pixels, rcDigits, kBack, kTight), kMinInk) << strStyle << ": the background shows";
    }
    // Every other date keeps its shadow.
    EXPECT_GE(CountNear(pixels, h.GridCell(kNov4.nColumn, kNov4.nWeekRow), kShadow, kTight), kMinInk)
        << strStyle;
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

TEST(ChipPaint, RestDaySixPaintsSaturdayInTheRestDayColour) {
  // June 2003: the 1st is a Sunday, the 7th and 14th Saturdays; no holidays.
  CChipHarness h(2003, 6, 15);
  h.m_chip.m_nRestDay = 6;
  h.Update();
  const CPixels pixels = h.Paint();
  ExpectTextColour(pixels, h.GridCell(6, 0), kSunday, "June 7");
  ExpectTextColour(pixels, h.GridCell(6, 1), kSunday, "June 14");
  ExpectTextColour(pixels, h.GridCell(0, 0), kText, "June 1");
  ExpectTextColour(pixels, h.GridCell(1, 0), kText, "June 2");
  ExpectTextColour(pixels, h.HeaderCell(6), kSunday, "header Saturday");
  ExpectTextColour(pixels, h.HeaderCell(0), kText, "header Sunday");
}

TEST(ChipPaint, WeekStartMovesTheHeaderAndTheFirst) {
  struct Case {
    int nWeekStart;
    int nSundayColumn;
    int nSaturdayColumn;
  };
  for (const Case &c : {Case{0, 0, 6}, Case{1, 6, 5}}) {
    // June 2003 begins on a Sunday.
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nWeekStart = c.nWeekStart;
    h.Update();
    const CPixels pixels = h.Paint();
    const std::string strStart = "week start " + std::to_string(c.nWeekStart);
    EXPECT_EQ(h.m_chip.m_month.m_nWeekStart, c.nWeekStart);
    ExpectTextColour(pixels, h.HeaderCell(c.nSundayColumn), kSunday, strStart + ", Sunday label");
    ExpectTextColour(pixels, h.HeaderCell(c.nSaturdayColumn), kSaturday, strStart + ", Saturday label");
    ExpectTextColour(pixels, h.GridCell(c.nSundayColumn, 0), kSunday, strStart + ", the 1st");
    for (int nColumn = 0; nColumn < 7; ++nColumn) {
      if (nColumn == c.nSundayColumn || nColumn == c.nSaturdayColumn)
        continue;
      ExpectTextColour(pixels, h.HeaderCell(nColumn), kText, strStart + ", label " + std::to_string(nColumn));
      if (nColumn < c.nSundayColumn) {
        EXPECT_EQ(CountOther(pixels, h.GridCell(nColumn, 0), kBack, 0), 0)
            << strStart << ": column " << nColumn << " before the 1st";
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
        EXPECT_NEAR(rcInk.left, g.m_nX0, kBearing) << strAlign;
        EXPECT_LT(rcInk.right, (g.m_nX0 + g.m_nX1) / 2 + kBearing) << strAlign;
        break;
      case 1:
        EXPECT_NEAR((rcInk.left + rcInk.right) / 2, (g.m_nX0 + g.m_nX1) / 2, kBearing) << strAlign;
        break;
      case 2:
        EXPECT_NEAR(rcInk.right, g.m_nX1, kBearing) << strAlign;
        EXPECT_GT(rcInk.left, (g.m_nX0 + g.m_nX1) / 2 - kBearing) << strAlign;
        break;
      default: {
        EXPECT_NEAR(rcInk.left, g.m_nX0, kBearing) << strAlign;
        EXPECT_NEAR(rcInk.right, g.m_nX1, kBearing) << strAlign;
        // Nothing between the year at the left and the month at the right.
        const int nMid = (g.m_nX0 + g.m_nX1) / 2;
        RECT rcMiddle = h.TitleRow();
        rcMiddle.left = nMid - 10;
        rcMiddle.right = nMid + 10;
        EXPECT_EQ(CountNear(pixels, rcMiddle, kTitle, kTight), 0) << strAlign;
        break;
      }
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
  CQuadrantBitmap bitmap(10, 10);
  CChipHarness h(2003, 6, 15, 25, 15);
  Prepare(h, 1, bitmap.m_strPath);
  ASSERT_NE(h.m_chip.m_hBitmap, nullptr);
  EXPECT_EQ(h.m_chip.m_nBitmapWidth, 10);
  EXPECT_EQ(h.m_chip.m_nBitmapHeight, 10);
  ExpectBackground(
      h.Paint(), [&](int x, int y) { return bitmap.At(x % 10, y % 10); }, "tile");
}

TEST_F(ChipBitmapTest, CentreSitsInTheAreaInsideTheHalfSpacings) {
  CQuadrantBitmap bitmap(10, 10);
  {
    // x0 8, W 9, y0 2, H 11: the bitmap's top left lands at (8, 2).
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
  CQuadrantBitmap bitmap(10, 10);
  CChipHarness h(2003, 6, 15, 20, 20);
  Prepare(h, 2, bitmap.m_strPath);
  ExpectBackground(
      h.Paint(), [&](int x, int y) { return bitmap.At(x / 2, y / 2); }, "stretch");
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
    EXPECT_EQ(h.m_chip.m_hBitmap, nullptr) << pszPath;
    EXPECT_EQ(h.m_chip.m_nBitmapWidth, 0) << pszPath;
    EXPECT_TRUE(h.Paint().m_acr == expected.m_acr) << pszPath;
  }
}

TEST(ChipPaint, AreaSmallerThanTheSpacingsPaintsWithoutFailing) {
  CChipHarness h(2003, 6, 15, 10, 3);
  h.Update();
  const CPixels pixels = h.Paint();
  EXPECT_EQ(CountNear(pixels, h.m_rcClient, kUnpainted, 0), 0);
}

}  // namespace
