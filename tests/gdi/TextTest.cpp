// Text output: glyphs land inside the extent GetTextExtentPoint32A reports, in the text colour;
// the background mode, ETO_OPAQUE, ETO_CLIPPED and the alignment place and limit them.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "Canvas.h"

namespace {

// Draws short strings on a small white canvas and judges them by counting pixels inside and
// outside the rectangle they should occupy. The Text fixture selects the font, ink and transparent
// mode before each test, and Extent measures with that same font, so the measured cell matches
// what is drawn. Individual tests then change the background mode, the ExtTextOutA options, the
// clip or the alignment. TextAlign reuses the fixture with one alignment per run.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 160);
constexpr COLORREF kBack = RGB(0, 200, 0);

class Text : public ::testing::Test {
 protected:
  Text() : m_canvas(64, 48) {
    m_canvas.Clear(kWhite);
    LOGFONTA lf = MakeFont(kMsGothic, -20);
    m_hFont = CreateFontIndirectA(&lf);
    m_hOldFont = SelectObject(m_canvas.Dc(), m_hFont);
    SetTextColor(m_canvas.Dc(), kInk);
    SetBkMode(m_canvas.Dc(), TRANSPARENT);
  }
  // Runs before the canvas member is destroyed, so its context is still there to take the old font
  // back; only then can the new font be deleted.
  ~Text() override {
    SelectObject(m_canvas.Dc(), m_hOldFont);
    DeleteObject(m_hFont);
  }
  // The length passed is in bytes, not characters, which matters for the Japanese strings.
  SIZE Extent(const char *text) {
    SIZE size{};
    GetTextExtentPoint32A(m_canvas.Dc(), text, static_cast<int>(std::strlen(text)), &size);
    return size;
  }

  Canvas m_canvas;
  HFONT m_hFont;
  HGDIOBJ m_hOldFont;
};

TEST_F(Text, GlyphLandsInsideItsExtent) {
  for (const char *text : {"8", "88", "月", "日曜"}) {
    // Ink left from the previous string would otherwise be counted as this one's.
    m_canvas.Clear(kWhite);
    const SIZE size = Extent(text);
    ASSERT_GT(size.cx, 0) << text;
    ASSERT_GT(size.cy, 0) << text;
    ASSERT_TRUE(TextOutA(m_canvas.Dc(), 5, 4, text, static_cast<int>(std::strlen(text))));
    const RECT cell{5, 4, 5 + size.cx, 4 + size.cy};
    // Asks for more inked pixels than the cell has rows, so a few stray dots do not pass.
    EXPECT_GT(m_canvas.CountOther(cell, kWhite), size.cy) << text;
    EXPECT_EQ(m_canvas.CountOtherOutside(cell, kWhite), 0) << text;
  }
}

TEST_F(Text, InkIsTheTextColour) {
  TextOutA(m_canvas.Dc(), 5, 4, "8", 1);
  // The most covered pixel is the text colour; the others lie between it and the background.
  int darkest = 255 * 3;
  for (int y = 0; y < m_canvas.Height(); ++y) {
    for (int x = 0; x < m_canvas.Width(); ++x) {
      const COLORREF c = m_canvas.At(x, y);
      // Subtracting the ink's own sum of 160 puts full ink at 0 and white at 605. The limit of 30
      // therefore asks for a pixel about 95% covered. Red and green are both 0 in the ink and 255
      // in white, so any blend keeps them equal.
      darkest = std::min(darkest, GetRValue(c) + GetGValue(c) + GetBValue(c) - 160);
      EXPECT_EQ(GetRValue(c), GetGValue(c)) << x << "," << y;  // no colour but the blend of the two
    }
  }
  EXPECT_LT(darkest, 30);
}

TEST_F(Text, ExtentHeightIsTheCellHeightOfTheMetrics) {
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(m_canvas.Dc(), &tm));
  EXPECT_EQ(Extent("8").cy, tm.tmHeight);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);  // a negative height asks for the em height
}

TEST_F(Text, EmptyTextHasNoExtent) {
  // Starts at -1 so that the zeros must have been written by the call.
  SIZE size{-1, -1};
  ASSERT_TRUE(GetTextExtentPoint32A(m_canvas.Dc(), "", 0, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
}

TEST_F(Text, OpaqueModeFillsTheCellWithTheBackground) {
  SetBkMode(m_canvas.Dc(), OPAQUE);
  SetBkColor(m_canvas.Dc(), kBack);
  TextOutA(m_canvas.Dc(), 5, 4, "8", 1);
  const SIZE size = Extent("8");
  const RECT cell{5, 4, 5 + size.cx, 4 + size.cy};
  // Glyph edges blend with the green fill here, so not one white pixel may remain in the cell.
  EXPECT_EQ(m_canvas.Count(cell, kWhite), 0);
  EXPECT_GT(m_canvas.Count(cell, kBack), size.cx * size.cy / 2);
  EXPECT_EQ(m_canvas.CountOtherOutside(cell, kWhite), 0);
}

TEST_F(Text, OpaqueRectangleIsFilledWhateverTheMode) {
  // Large enough to hold the whole glyph, since nothing clips the text to it.
  const RECT rc{2, 2, 40, 30};
  SetBkColor(m_canvas.Dc(), kBack);
  ExtTextOutA(m_canvas.Dc(), 5, 4, ETO_OPAQUE, &rc, "8", 1, nullptr);
  EXPECT_EQ(m_canvas.CountOtherOutside(rc, kWhite), 0);
  EXPECT_EQ(m_canvas.Count(rc, kWhite), 0);
  EXPECT_GT(m_canvas.CountOther(rc, kBack), 0);  // the glyph on top of the fill
}

TEST_F(Text, ClippedOptionKeepsTextInsideTheRectangle) {
  const SIZE size = Extent("88");
  // The top left quarter of the cell, so unclipped text would spill out to the right and below.
  const RECT rc{5, 4, 5 + size.cx / 2, 4 + size.cy / 2};
  ExtTextOutA(m_canvas.Dc(), 5, 4, ETO_CLIPPED, &rc, "88", 2, nullptr);
  EXPECT_GT(m_canvas.CountOther(rc, kWhite), 0);
  EXPECT_EQ(m_canvas.CountOtherOutside(rc, kWhite), 0);
}

// Inside the clip the text is exactly as drawn without one, also where the clip cuts a glyph;
// outside it nothing is drawn.
TEST_F(Text, ClipRegionCutsTextAndKeepsTheRestAsDrawn) {
  TextOutA(m_canvas.Dc(), 5, 4, "88", 2);
  // Kept row by row: with a width of 64, pixel (8, 10) is at index 648.
  std::vector<COLORREF> unclipped;
  for (int y = 0; y < m_canvas.Height(); ++y)
    for (int x = 0; x < m_canvas.Width(); ++x) unclipped.push_back(m_canvas.At(x, y));
  const RECT clips[] = {{0, 0, 12, 48}, {14, 0, 64, 48}, {8, 10, 20, 20}, {40, 0, 64, 48}};
  // Checked while the unclipped text is still on the canvas: the first two clips must contain ink,
  // or the comparison would only match blank with blank.
  ASSERT_GT(m_canvas.CountOther(clips[0], kWhite), 0);
  ASSERT_GT(m_canvas.CountOther(clips[1], kWhite), 0);
  for (const RECT &rc : clips) {
    m_canvas.Clear(kWhite);
    HRGN hrgn = CreateRectRgn(rc.left, rc.top, rc.right, rc.bottom);
    SelectClipRgn(m_canvas.Dc(), hrgn);
    TextOutA(m_canvas.Dc(), 5, 4, "88", 2);
    SelectClipRgn(m_canvas.Dc(), nullptr);
    DeleteObject(hrgn);
    int wrong = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) wrong += m_canvas.At(x, y) != unclipped[y * m_canvas.Width() + x];
    EXPECT_EQ(wrong, 0) << rc.left << "," << rc.top;
    EXPECT_EQ(m_canvas.CountOtherOutside(rc, kWhite), 0) << rc.left << "," << rc.top;
  }
}

struct AlignCase {
  const char *name;
  UINT align;
};

class TextAlign : public Text, public ::testing::WithParamInterface<AlignCase> {};

// Works out the expected cell from the reference point, the extent and the ascent, then requires
// all ink to fall in it. A centred cell 20 wide would start at 40 - 10 = 30, a right-aligned one
// at 20.
TEST_P(TextAlign, ReferencePointMovesTheCell) {
  const UINT align = GetParam().align;
  TEXTMETRICA tm{};
  GetTextMetricsA(m_canvas.Dc(), &tm);
  const SIZE size = Extent("88");
  const int x = 40, y = 30;
  SetTextAlign(m_canvas.Dc(), align);
  TextOutA(m_canvas.Dc(), x, y, "88", 2);
  SetTextAlign(m_canvas.Dc(), TA_TOP | TA_LEFT);
  int left = x, top = y;
  // TA_CENTER (6) includes the TA_RIGHT bit (2), so the whole mask is compared first; a plain bit
  // test would take centred text for right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) {
    left -= size.cx / 2;
  } else if (align & TA_RIGHT) {
    left -= size.cx;
  }
  // The same holds here: TA_BASELINE (24) includes the TA_BOTTOM bit (8).
  if ((align & TA_BASELINE) == TA_BASELINE) {
    top -= tm.tmAscent;
  } else if (align & TA_BOTTOM) {
    top -= size.cy;
  }
  // One pixel of slack for centring's rounding.
  const RECT cell{left - 1, top, left + size.cx + 1, top + size.cy};
  EXPECT_GT(m_canvas.CountOther(cell, kWhite), 0);
  EXPECT_EQ(m_canvas.CountOtherOutside(cell, kWhite), 0);
}

// The case name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlign,
                         ::testing::Values(AlignCase{"top_left", TA_TOP | TA_LEFT}, AlignCase{"right", TA_RIGHT},
                                           AlignCase{"center", TA_CENTER}, AlignCase{"bottom", TA_BOTTOM},
                                           AlignCase{"baseline_center", TA_BASELINE | TA_CENTER}),
                         [](const auto &param) { return std::string(param.param.name); });

}  // namespace
