// Paths as clips: shapes and text drawn inside BeginPath/EndPath draw nothing and become a
// clip with SelectClipPath; RGN_DIFF cuts them out of what follows, RGN_COPY keeps only them.
#include <gtest/gtest.h>
#include <windows.h>

#include "Canvas.h"
#include "ShownColour.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

void FillAll(Canvas &canvas, COLORREF cr) {
  HBRUSH hbr = CreateSolidBrush(cr);
  RECT all = canvas.All();
  FillRect(canvas.Dc(), &all, hbr);
  DeleteObject(hbr);
}

struct ModeCase {
  const char *name;
  int mode;
  COLORREF inside, outside;  // after filling everything red through the clip
};

class RectanglePath : public ::testing::TestWithParam<ModeCase> {};

TEST_P(RectanglePath, ClipsLaterDrawing) {
  const ModeCase &c = GetParam();
  Canvas canvas(20, 20);
  canvas.Clear(kWhite);
  ASSERT_TRUE(BeginPath(canvas.Dc()));
  Rectangle(canvas.Dc(), 5, 5, 15, 15);
  ASSERT_TRUE(EndPath(canvas.Dc()));
  EXPECT_EQ(canvas.CountOther(canvas.All(), kWhite), 0);  // the path itself drew nothing
  ASSERT_TRUE(SelectClipPath(canvas.Dc(), c.mode));
  FillAll(canvas, kRed);
  // A rectangle's path runs through its outermost pixels' corners, right and bottom edges
  // excluded; as a region it keeps the pixels up to, not including, its right and bottom sides.
  const RECT region{5, 5, 14, 14};
  EXPECT_EQ(canvas.Count(region, c.inside), 9 * 9);
  EXPECT_EQ(canvas.Count(canvas.All(), c.outside), 20 * 20 - 9 * 9);
}

INSTANTIATE_TEST_SUITE_P(Modes, RectanglePath,
                         ::testing::Values(ModeCase{"diff", RGN_DIFF, kWhite, kRed},
                                           ModeCase{"copy", RGN_COPY, kRed, kWhite}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(ClipPath, DiffAfterCopyLeavesARing) {
  Canvas canvas(20, 20);
  canvas.Clear(kWhite);
  BeginPath(canvas.Dc());
  Rectangle(canvas.Dc(), 2, 2, 18, 18);
  EndPath(canvas.Dc());
  SelectClipPath(canvas.Dc(), RGN_COPY);
  BeginPath(canvas.Dc());
  Ellipse(canvas.Dc(), 6, 6, 14, 14);
  EndPath(canvas.Dc());
  SelectClipPath(canvas.Dc(), RGN_DIFF);
  FillAll(canvas, kRed);
  EXPECT_EQ(Shown(canvas.At(0, 0)), Shown(kWhite));
  EXPECT_EQ(Shown(canvas.At(3, 3)), Shown(kRed));
  EXPECT_EQ(Shown(canvas.At(10, 10)), Shown(kWhite));
  EXPECT_EQ(Shown(canvas.At(16, 10)), Shown(kRed));
  EXPECT_EQ(Shown(canvas.At(19, 10)), Shown(kWhite));
}

TEST(ClipPath, TextPathCutsTheGlyphOutOfACircle) {
  // The chip's today style: digits cut out of a filled circle show the background.
  Canvas canvas(40, 40);
  canvas.Clear(kWhite);
  LOGFONTA lf = MakeFont(kMsGothic, -28, FW_BOLD);
  Selected font(canvas.Dc(), CreateFontIndirectA(&lf));
  SetBkMode(canvas.Dc(), TRANSPARENT);

  // Where the glyph draws ink, for comparison.
  Canvas ink(40, 40);
  ink.Clear(kWhite);
  {
    Selected inkFont(ink.Dc(), CreateFontIndirectA(&lf));
    SetBkMode(ink.Dc(), TRANSPARENT);
    SetTextColor(ink.Dc(), kBlack);
    TextOutA(ink.Dc(), 8, 4, "8", 1);
  }
  SIZE extent{};
  GetTextExtentPoint32A(canvas.Dc(), "8", 1, &extent);
  const RECT cell{8, 4, 8 + extent.cx, 4 + extent.cy};

  ASSERT_TRUE(BeginPath(canvas.Dc()));
  ASSERT_TRUE(TextOutA(canvas.Dc(), 8, 4, "8", 1));
  ASSERT_TRUE(EndPath(canvas.Dc()));
  EXPECT_EQ(canvas.CountOther(canvas.All(), kWhite), 0);  // text in a path draws nothing
  ASSERT_TRUE(SelectClipPath(canvas.Dc(), RGN_DIFF));
  Selected brush(canvas.Dc(), CreateSolidBrush(kRed));
  Selected pen(canvas.Dc(), GetStockObject(NULL_PEN), false);
  Ellipse(canvas.Dc(), 0, 0, 40, 40);

  int cut = 0, cutWithoutInk = 0, solidInkNotCut = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool insideCircle = (x - 19.5) * (x - 19.5) + (y - 19.5) * (y - 19.5) < 18 * 18;
      if (!insideCircle) continue;
      const bool isCut = canvas.At(x, y) == kWhite;
      const COLORREF inked = ink.At(x, y);
      cut += isCut;
      cutWithoutInk += isCut && inked == kWhite;
      solidInkNotCut += !isCut && inked == kBlack;
      if (isCut) {
        EXPECT_TRUE(x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom) << x << "," << y;
      }
    }
  }
  EXPECT_GT(cut, 40);
  // The cut-out is the glyph: it agrees with the drawn ink up to the anti-aliased rim.
  EXPECT_LT(cutWithoutInk, cut / 10);
  EXPECT_LT(solidInkNotCut, cut / 10);
}

TEST(ClipPath, PathCallsOutOfOrderFail) {
  Canvas canvas(8, 8);
  EXPECT_FALSE(EndPath(canvas.Dc()));
  EXPECT_FALSE(SelectClipPath(canvas.Dc(), RGN_DIFF));
  BeginPath(canvas.Dc());
  Rectangle(canvas.Dc(), 1, 1, 4, 4);
  EXPECT_FALSE(SelectClipPath(canvas.Dc(), RGN_DIFF));  // still open
  EndPath(canvas.Dc());
  EXPECT_TRUE(SelectClipPath(canvas.Dc(), RGN_DIFF));
  EXPECT_FALSE(SelectClipPath(canvas.Dc(), RGN_DIFF));  // the path was used up
}

}  // namespace
