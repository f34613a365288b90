// Solid fills: the background fill of ExtTextOutA, FillRect, single pixels, and the clip region
// that limits them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "Canvas.h"
#include "ShownColour.h"

namespace {

// Fills areas through the context and counts, on the canvas's own memory, which pixels changed.
// ExtTextOutA with ETO_OPAQUE and an empty string serves as a plain rectangle fill in the
// background colour, so SetBkColor has to come before it. Most checks come in pairs: the expected
// area holds the fill colour, and everything outside it is still white.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFill = RGB(10, 20, 30);

struct FillCase {
  const char *name;
  RECT rc;
  RECT expected;  // the part of the canvas that must take the colour
};

class OpaqueFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(OpaqueFill, FillsExactlyTheRectangleInsideTheSurface) {
  const FillCase &c = GetParam();
  Canvas canvas(12, 10);
  ASSERT_TRUE(canvas.IsValid());
  canvas.Clear(kWhite);
  SetBkColor(canvas.Dc(), kFill);
  ASSERT_TRUE(ExtTextOutA(canvas.Dc(), 0, 0, ETO_OPAQUE, &c.rc, "", 0, nullptr));
  // An empty expected rectangle gives area 0, and the next check then demands that the whole
  // canvas stayed white. For over_right_bottom it is 3 * 2 = 6.
  const int area = (c.expected.right - c.expected.left) * (c.expected.bottom - c.expected.top);
  EXPECT_EQ(canvas.Count(c.expected, kFill), area);
  EXPECT_EQ(canvas.CountOtherOutside(c.expected, kWhite), 0);
}

// The rectangles are cut to the 12 x 10 canvas. An empty one paints nothing, while an inverted one
// is put in order first: {7, 7, 3, 3} fills the same 16 pixels as {3, 3, 7, 7}.
INSTANTIATE_TEST_SUITE_P(Rects, OpaqueFill,
                         ::testing::Values(FillCase{"inside", {2, 3, 7, 9}, {2, 3, 7, 9}},
                                           FillCase{"whole", {0, 0, 12, 10}, {0, 0, 12, 10}},
                                           FillCase{"over_every_edge", {-5, -5, 50, 50}, {0, 0, 12, 10}},
                                           FillCase{"over_right_bottom", {9, 8, 20, 20}, {9, 8, 12, 10}},
                                           FillCase{"single_pixel", {4, 4, 5, 5}, {4, 4, 5, 5}},
                                           FillCase{"empty", {4, 4, 4, 9}, {0, 0, 0, 0}},
                                           FillCase{"inverted", {7, 7, 3, 3}, {3, 3, 7, 7}},
                                           FillCase{"outside", {20, 20, 30, 30}, {0, 0, 0, 0}}),
                         [](const auto &param) { return std::string(param.param.name); });

// Three different byte values show any swapped channel. A COLORREF keeps red in its lowest byte,
// the pixel in memory keeps blue there, so the order must be reversed on the way.
TEST(Fill, PixelsLieInMemoryAsBlueGreenRedUnused) {
  Canvas canvas(3, 2);
  SetBkColor(canvas.Dc(), RGB(0x11, 0x22, 0x33));
  RECT rc{1, 1, 2, 2};
  ExtTextOutA(canvas.Dc(), 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
  const uint8_t *p = canvas.Bytes(1, 1);
  EXPECT_EQ(p[0], 0x33);
  EXPECT_EQ(p[1], 0x22);
  EXPECT_EQ(p[2], 0x11);
  EXPECT_EQ(p[3], 0x00);
}

// Bitmap files come bottom-up: drawing into such a section must address its rows from the end.
TEST(Fill, BottomUpSectionHoldsTheTopRowLast) {
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 3;
  // A positive height makes the section bottom-up; the bottom row comes first in memory.
  bmi.bmiHeader.biHeight = 2;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void *pvBits = nullptr;
  HBITMAP hbm = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pvBits, nullptr, 0);
  ASSERT_NE(hbm, nullptr);
  HDC hdc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(hdc, hbm);
  RECT all{0, 0, 3, 2}, topRight{1, 0, 3, 1};
  SetBkColor(hdc, kWhite);
  ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
  SetBkColor(hdc, RGB(0x11, 0x22, 0x33));
  ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &topRight, "", 0, nullptr);
  // GDI may batch its drawing, so it is flushed before the bits are read directly.
  GdiFlush();
  // Row 1 fills indices 0 to 2 and row 0 indices 3 to 5. The rectangle covers columns 1 and 2 of
  // row 0, hence indices 4 and 5.
  const uint32_t expected[6] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x112233, 0x112233};
  uint32_t actual[6];
  std::memcpy(actual, pvBits, sizeof actual);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(actual[i], expected[i]) << "pixel " << i << " in memory";
  // The section has to leave the context before it can be deleted.
  SelectObject(hdc, old);
  DeleteDC(hdc);
  DeleteObject(hbm);
}

TEST(Fill, FillRectUsesTheBrushAndAHollowBrushPaintsNothing) {
  Canvas canvas(8, 8);
  canvas.Clear(kWhite);
  HBRUSH hbr = CreateSolidBrush(kFill);
  RECT rc{1, 2, 5, 7};
  EXPECT_NE(FillRect(canvas.Dc(), &rc, hbr), 0);
  EXPECT_EQ(canvas.Count(rc, kFill), 4 * 5);
  EXPECT_EQ(canvas.CountOtherOutside(rc, kWhite), 0);
  RECT all = canvas.All();
  // Covers the whole canvas, so a hollow brush that painted anything would disturb the 20 pixels
  // counted again below.
  FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(canvas.Count(rc, kFill), 4 * 5);
  DeleteObject(hbr);
}

TEST(Fill, SetPixelAndGetPixel) {
  Canvas canvas(4, 4);
  canvas.Clear(kWhite);
  EXPECT_EQ(Shown(SetPixel(canvas.Dc(), 2, 1, kFill)), Shown(kFill));
  EXPECT_EQ(Shown(canvas.At(2, 1)), Shown(kFill));
  EXPECT_EQ(Shown(GetPixel(canvas.Dc(), 2, 1)), Shown(kFill));
  EXPECT_EQ(Shown(GetPixel(canvas.Dc(), 0, 0)), Shown(kWhite));
  // Exactly one pixel differs from white, so SetPixel touched no neighbour.
  EXPECT_EQ(canvas.CountOther(canvas.All(), kWhite), 1);
  // One point just past each side of the 4 x 4 surface; reading there reports CLR_INVALID instead
  // of a colour.
  for (POINT pt : {POINT{-1, 0}, POINT{0, -1}, POINT{4, 0}, POINT{0, 4}}) {
    EXPECT_EQ(Shown(GetPixel(canvas.Dc(), pt.x, pt.y)), Shown(CLR_INVALID));
  }
}

TEST(Fill, ClipRegionLimitsFillsUntilRemoved) {
  Canvas canvas(10, 10);
  canvas.Clear(kWhite);
  HRGN hrgn = CreateRectRgn(2, 2, 6, 5);
  // A single rectangle as clip is reported as SIMPLEREGION.
  EXPECT_EQ(SelectClipRgn(canvas.Dc(), hrgn), SIMPLEREGION);
  SetBkColor(canvas.Dc(), kFill);
  RECT all = canvas.All();
  ExtTextOutA(canvas.Dc(), 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
  const RECT clip{2, 2, 6, 5};
  EXPECT_EQ(canvas.Count(clip, kFill), 4 * 3);
  EXPECT_EQ(canvas.CountOtherOutside(clip, kWhite), 0);

  SelectClipRgn(canvas.Dc(), nullptr);
  // The same call as before now reaches all 10 * 10 pixels, which shows that the clip alone had
  // held it to 12.
  ExtTextOutA(canvas.Dc(), 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
  EXPECT_EQ(canvas.Count(all, kFill), 100);
  DeleteObject(hrgn);
}

}  // namespace
