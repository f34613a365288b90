// StretchBlt with a negative extent mirrors the picture (the stand-in's reading of the extents:
// the destination runs from x + width to x).
#include <gtest/gtest.h>
#include <windows.h>

#include "Canvas.h"

namespace {

COLORREF Pattern(int x, int y) { return RGB(x * 16 + 3, y * 16 + 5, (x + y) * 7); }

TEST(StretchBlt, NegativeExtentsMirror) {
  Canvas source(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) source.Set(x, y, Pattern(x, y));
  }
  Canvas target(4, 3);
  ASSERT_TRUE(StretchBlt(target.Dc(), 4, 0, -4, 3, source.Dc(), 0, 0, 4, 3, SRCCOPY));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), Pattern(3 - x, y)) << x << "," << y;
  }
  ASSERT_TRUE(StretchBlt(target.Dc(), 0, 3, 4, -3, source.Dc(), 0, 0, 4, 3, SRCCOPY));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), Pattern(x, 2 - y)) << x << "," << y;
  }
}

}  // namespace
