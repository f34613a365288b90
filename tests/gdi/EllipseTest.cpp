// Ellipses: inside their box with the right and bottom edges excluded, a closed outline in the
// pen's colour around the brush's fill.
#include <gtest/gtest.h>
#include <windows.h>

#include "Canvas.h"
#include "ShownColour.h"

namespace {

// Draws ellipses and rectangles with a red brush and a blue pen on a white canvas, then reads the
// pixels back to see which of the three colours each one took. The parameterised tests share a
// fixture whose Draw clears the canvas first, and they check properties that hold for a box of any
// proportions. The remaining tests pin one exact picture, the pixel counts of a rectangle, and the
// effect of a clip region.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBrush = RGB(200, 0, 0);
constexpr COLORREF kPen = RGB(0, 0, 200);

struct Box {
  const char *name;
  RECT rc;
};

class EllipseBox : public ::testing::TestWithParam<Box> {
 protected:
  EllipseBox() : m_canvas(24, 24) {}
  // Starts from white on each call, so one test can draw several times. The old objects go back
  // into the context before returning, which leaves the caller free to delete its brush and pen.
  void Draw(const RECT &rc, HGDIOBJ brush, HGDIOBJ pen) {
    m_canvas.Clear(kWhite);
    HGDIOBJ oldBrush = SelectObject(m_canvas.Dc(), brush);
    HGDIOBJ oldPen = SelectObject(m_canvas.Dc(), pen);
    ASSERT_TRUE(Ellipse(m_canvas.Dc(), rc.left, rc.top, rc.right, rc.bottom));
    SelectObject(m_canvas.Dc(), oldBrush);
    SelectObject(m_canvas.Dc(), oldPen);
  }
  Canvas m_canvas;
};

TEST_P(EllipseBox, StaysInsideTouchesEverySideAndIsSymmetric) {
  const RECT rc = GetParam().rc;
  HBRUSH brush = CreateSolidBrush(kBrush);
  HPEN pen = CreatePen(PS_SOLID, 0, kPen);
  Draw(rc, brush, pen);
  const Canvas &c = m_canvas;
  EXPECT_EQ(c.CountOtherOutside(rc, kWhite), 0);
  // Each side of the box holds outline pixels; the corners stay clear.
  EXPECT_GT(c.Count(RECT{rc.left, rc.top, rc.left + 1, rc.bottom}, kPen), 0);
  // The right edge is exclusive, so the last column is right - 1: for square_10, whose right is
  // 15, that is column 14.
  EXPECT_GT(c.Count(RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, kPen), 0);
  EXPECT_GT(c.Count(RECT{rc.left, rc.top, rc.right, rc.top + 1}, kPen), 0);
  EXPECT_GT(c.Count(RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, kPen), 0);
  // In a smaller box the outline may reach the corner pixels. Of the boxes listed below only
  // tiny_3 skips this check.
  if (rc.right - rc.left >= 4 && rc.bottom - rc.top >= 4) {
    EXPECT_EQ(Shown(c.At(rc.left, rc.top)), Shown(kWhite));
    EXPECT_EQ(Shown(c.At(rc.right - 1, rc.bottom - 1)), Shown(kWhite));
  }
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      const COLORREF here = c.At(x, y);
      EXPECT_TRUE(here == kWhite || here == kBrush || here == kPen) << x << "," << y;
      // Mirrors x within the half-open box. With left 5 and right 15, column 5 pairs with 14 and
      // column 9 with 10; in an odd width the middle column pairs with itself.
      EXPECT_EQ(here, c.At(rc.left + rc.right - 1 - x, y)) << x << "," << y;
      EXPECT_EQ(here, c.At(x, rc.top + rc.bottom - 1 - y)) << x << "," << y;
      // The outline is closed: the fill never meets the background.
      if (here != kBrush) continue;
      // Looks at the four direct neighbours only: an outline that steps diagonally still counts as
      // closed.
      for (POINT d : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}}) {
        EXPECT_NE(Shown(c.At(x + d.x, y + d.y)), Shown(kWhite)) << x << "," << y;
      }
    }
  }
  if (rc.right - rc.left >= 5 && rc.bottom - rc.top >= 5) {
    EXPECT_EQ(c.At((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2), kBrush);
  }
  DeleteObject(brush);
  DeleteObject(pen);
}

TEST_P(EllipseBox, HollowPenFillsAndHollowBrushOutlines) {
  const RECT rc = GetParam().rc;
  HBRUSH brush = CreateSolidBrush(kBrush);
  HPEN pen = CreatePen(PS_SOLID, 0, kPen);
  // With no pen the fill has no rim, and its exact extent is left open: it must exist and stay
  // inside the box.
  Draw(rc, brush, GetStockObject(NULL_PEN));
  EXPECT_EQ(m_canvas.Count(m_canvas.All(), kPen), 0);
  const int filled = m_canvas.Count(rc, kBrush);
  EXPECT_GT(filled, 0);
  EXPECT_EQ(m_canvas.CountOtherOutside(rc, kWhite), 0);

  Draw(rc, GetStockObject(NULL_BRUSH), pen);
  EXPECT_EQ(m_canvas.Count(m_canvas.All(), kBrush), 0);
  EXPECT_GT(m_canvas.Count(rc, kPen), 0);
  // An outline alone must leave the middle white; below five pixels a side there may be no clear
  // middle to look at.
  if (rc.right - rc.left >= 5 && rc.bottom - rc.top >= 5) {
    EXPECT_EQ(Shown(m_canvas.At((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2)), Shown(kWhite));
  }
  DeleteObject(brush);
  DeleteObject(pen);
}

// Odd and even sides are both covered, because their centres fall on a pixel or between two. The
// flat and thin boxes run from one canvas edge to the other. The names become test name suffixes,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, EllipseBox,
                         ::testing::Values(Box{"square_10", {5, 5, 15, 15}}, Box{"square_odd_11", {3, 4, 14, 15}},
                                           Box{"wide", {2, 6, 22, 14}}, Box{"tall", {8, 1, 13, 23}},
                                           Box{"tiny_3", {10, 10, 13, 13}}, Box{"day_cell", {1, 3, 23, 20}},
                                           Box{"flat", {0, 9, 24, 14}}, Box{"thin", {10, 0, 15, 24}}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(Ellipse, TenByTenPixelByPixel) {
  // '#' pen, 'o' brush: a one-pixel outline through the centres of the outermost pixels.
  const char *const expected[] = {
      "...####...", "..#oooo#..", ".#oooooo#.", "#oooooooo#", "#oooooooo#",
      "#oooooooo#", "#oooooooo#", ".#oooooo#.", "..#oooo#..", "...####...",
  };
  Canvas canvas(12, 12);
  canvas.Clear(kWhite);
  HBRUSH brush = CreateSolidBrush(kBrush);
  HPEN pen = CreatePen(PS_SOLID, 0, kPen);
  HGDIOBJ oldBrush = SelectObject(canvas.Dc(), brush);
  HGDIOBJ oldPen = SelectObject(canvas.Dc(), pen);
  Ellipse(canvas.Dc(), 1, 1, 11, 11);
  // The table starts at the box's corner, which lies at (1, 1) on the canvas, hence the + 1. The
  // first row's '#' at columns 3 to 6 are canvas pixels (4, 1) to (7, 1).
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const char c = expected[y][x];
      EXPECT_EQ(Shown(canvas.At(x + 1, y + 1)), Shown(c == '#' ? kPen : c == 'o' ? kBrush : kWhite)) << x << "," << y;
    }
  }
  EXPECT_EQ(canvas.CountOtherOutside(RECT{1, 1, 11, 11}, kWhite), 0);
  SelectObject(canvas.Dc(), oldBrush);
  SelectObject(canvas.Dc(), oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

// The box is 5 x 5 pixels: 25 less the 3 x 3 interior leaves 16 for the outline. Without a pen the
// fill stops one pixel short at the right and bottom, which gives 4 x 4, again 16.
TEST(Rectangle, OutlinesTheBoxAndWithoutPenFillsOneShort) {
  Canvas canvas(10, 10);
  HBRUSH brush = CreateSolidBrush(kBrush);
  HPEN pen = CreatePen(PS_SOLID, 0, kPen);
  // The brush is owned by this guard and deleted with it. The pen's guard is told not to own it,
  // so the pen is deleted by hand at the end, after the inner scope has deselected it.
  Selected selectedBrush(canvas.Dc(), brush);
  {
    Selected selectedPen(canvas.Dc(), pen, false);
    canvas.Clear(kWhite);
    Rectangle(canvas.Dc(), 1, 1, 6, 6);
    EXPECT_EQ(canvas.Count(RECT{1, 1, 6, 6}, kPen), 16);
    EXPECT_EQ(canvas.Count(RECT{2, 2, 5, 5}, kBrush), 9);
    EXPECT_EQ(canvas.CountOtherOutside(RECT{1, 1, 6, 6}, kWhite), 0);
  }
  Selected nullPen(canvas.Dc(), GetStockObject(NULL_PEN), false);
  canvas.Clear(kWhite);
  Rectangle(canvas.Dc(), 1, 1, 6, 6);
  EXPECT_EQ(canvas.Count(RECT{1, 1, 5, 5}, kBrush), 16);
  EXPECT_EQ(canvas.CountOtherOutside(RECT{1, 1, 5, 5}, kWhite), 0);
  DeleteObject(pen);
}

TEST(Ellipse, ClipRegionCutsIt) {
  Canvas canvas(20, 20);
  canvas.Clear(kWhite);
  HBRUSH brush = CreateSolidBrush(kBrush);
  HGDIOBJ oldBrush = SelectObject(canvas.Dc(), brush);
  HRGN hrgn = CreateRectRgn(0, 0, 10, 20);
  SelectClipRgn(canvas.Dc(), hrgn);
  Ellipse(canvas.Dc(), 2, 2, 18, 18);
  // The ellipse's box reaches column 17, so without the clip columns 10 to 17 would be painted.
  EXPECT_EQ(canvas.CountOther(RECT{10, 0, 20, 20}, kWhite), 0);
  EXPECT_GT(canvas.Count(RECT{0, 0, 10, 20}, kBrush), 0);
  SelectObject(canvas.Dc(), oldBrush);
  // A null region removes the clip. The context works on a copy of the region, so the handle still
  // has to be deleted here.
  SelectClipRgn(canvas.Dc(), nullptr);
  DeleteObject(hrgn);
  DeleteObject(brush);
}

}  // namespace
