// Block transfers: one-to-one copies clipped to the destination, tiling, overlapping copies in
// one surface, and nearest-neighbour stretching with the source pixels GDI picks.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>

#include "Canvas.h"
#include "ShownColour.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A different colour for every pixel of a source up to 16 × 16.
COLORREF Pattern(int x, int y) { return RGB(x * 16 + 3, y * 16 + 5, (x + y) * 7); }

void Paint(Canvas &canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) canvas.Set(x, y, Pattern(x, y));
  }
}

struct CopyCase {
  const char *name;
  int x, y, cx, cy;  // destination
  int sx, sy;        // source
};

class BitBltCase : public ::testing::TestWithParam<CopyCase> {};

TEST_P(BitBltCase, CopiesTheOverlapAndNothingElse) {
  const CopyCase &c = GetParam();
  Canvas source(10, 8);
  Paint(source);
  Canvas target(12, 9);
  target.Clear(kWhite);
  ASSERT_TRUE(BitBlt(target.Dc(), c.x, c.y, c.cx, c.cy, source.Dc(), c.sx, c.sy, SRCCOPY));
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      const int sx = x - c.x + c.sx, sy = y - c.y + c.sy;
      const bool inDest = x >= c.x && x < c.x + c.cx && y >= c.y && y < c.y + c.cy;
      const bool inSource = sx >= 0 && sx < source.Width() && sy >= 0 && sy < source.Height();
      if (inDest && inSource) {
        EXPECT_EQ(target.At(x, y), Pattern(sx, sy)) << x << "," << y;
      } else if (!inDest) {
        EXPECT_EQ(Shown(target.At(x, y)), Shown(kWhite)) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rects, BitBltCase,
                         ::testing::Values(CopyCase{"whole", 0, 0, 10, 8, 0, 0},
                                           CopyCase{"offset_part", 3, 2, 4, 3, 5, 4},
                                           CopyCase{"past_right_bottom", 7, 5, 10, 8, 0, 0},
                                           CopyCase{"negative_destination", -3, -2, 10, 8, 0, 0},
                                           CopyCase{"single_pixel", 11, 8, 1, 1, 9, 7},
                                           CopyCase{"nothing", 2, 2, 0, 5, 0, 0}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(BitBlt, TilesCoverTheSurfaceRowByRow) {
  // A 10 × 10 bitmap tiled over 25 × 15: three copies across, two down, the last ones cut off.
  Canvas tile(10, 10);
  Paint(tile);
  Canvas target(25, 15);
  target.Clear(kWhite);
  for (int y = 0; y < target.Height(); y += tile.Height()) {
    for (int x = 0; x < target.Width(); x += tile.Width()) {
      ASSERT_TRUE(BitBlt(target.Dc(), x, y, tile.Width(), tile.Height(), tile.Dc(), 0, 0, SRCCOPY));
    }
  }
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) EXPECT_EQ(target.At(x, y), Pattern(x % 10, y % 10)) << x << "," << y;
  }
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
  for (POINT shift : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}, POINT{2, 2}, POINT{-2, -1}}) {
    Canvas canvas(8, 8);
    Paint(canvas);
    ASSERT_TRUE(BitBlt(canvas.Dc(), 2 + shift.x, 2 + shift.y, 4, 4, canvas.Dc(), 2, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(canvas.At(2 + shift.x + x, 2 + shift.y + y), Pattern(2 + x, 2 + y))
            << "shift " << shift.x << "," << shift.y << " at " << x << "," << y;
      }
    }
  }
}

TEST(BitBlt, ClipRegionLimitsTheCopy) {
  Canvas source(10, 8);
  Paint(source);
  Canvas target(10, 8);
  target.Clear(kWhite);
  HRGN hrgn = CreateRectRgn(2, 1, 5, 6);
  SelectClipRgn(target.Dc(), hrgn);
  BitBlt(target.Dc(), 0, 0, 10, 8, source.Dc(), 0, 0, SRCCOPY);
  const RECT clip{2, 1, 5, 6};
  EXPECT_EQ(target.CountOtherOutside(clip, kWhite), 0);
  EXPECT_EQ(target.At(3, 4), Pattern(3, 4));
  SelectClipRgn(target.Dc(), nullptr);
  DeleteObject(hrgn);
}

TEST(StretchBlt, DoublesByNearestNeighbour) {
  Canvas source(3, 2);
  Paint(source);
  Canvas target(6, 4);
  ASSERT_TRUE(StretchBlt(target.Dc(), 0, 0, 6, 4, source.Dc(), 0, 0, 3, 2, SRCCOPY));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.At(x, y), Pattern(x / 2, y / 2)) << x << "," << y;
  }
}

TEST(StretchBlt, StretchesUnevenlyFromSourceColoursOnly) {
  // The chip's stretched background: a 10 × 10 bitmap over 25 × 15, corners onto corners.
  Canvas source(10, 10);
  Paint(source);
  Canvas target(25, 15);
  ASSERT_TRUE(StretchBlt(target.Dc(), 0, 0, 25, 15, source.Dc(), 0, 0, 10, 10, SRCCOPY));
  EXPECT_EQ(target.At(0, 0), Pattern(0, 0));
  EXPECT_EQ(target.At(24, 0), Pattern(9, 0));
  EXPECT_EQ(target.At(0, 14), Pattern(0, 9));
  EXPECT_EQ(target.At(24, 14), Pattern(9, 9));
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 25; ++x) {
      // Each pixel comes from the source pixel under it, give or take one.
      const COLORREF c = target.At(x, y);
      bool found = false;
      for (int sy = std::max(0, y * 10 / 15 - 1); sy <= std::min(9, y * 10 / 15 + 1); ++sy) {
        for (int sx = std::max(0, x * 10 / 25 - 1); sx <= std::min(9, x * 10 / 25 + 1); ++sx) {
          found = found || c == Pattern(sx, sy);
        }
      }
      EXPECT_TRUE(found) << x << "," << y;
    }
  }
}

TEST(StretchBlt, ShrinkingMergesPixelsByTheStretchMode) {
  Canvas source(10, 10);
  Paint(source);
  // The default, BLACKONWHITE, keeps what the merged pixels have in common (AND); COLORONCOLOR
  // keeps one of them.
  Canvas merged(5, 5), kept(5, 5);
  EXPECT_EQ(GetStretchBltMode(merged.Dc()), BLACKONWHITE);
  ASSERT_TRUE(StretchBlt(merged.Dc(), 0, 0, 5, 5, source.Dc(), 0, 0, 10, 10, SRCCOPY));
  EXPECT_EQ(SetStretchBltMode(kept.Dc(), COLORONCOLOR), BLACKONWHITE);
  ASSERT_TRUE(StretchBlt(kept.Dc(), 0, 0, 5, 5, source.Dc(), 0, 0, 10, 10, SRCCOPY));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      const COLORREF block[4] = {Pattern(2 * x, 2 * y), Pattern(2 * x + 1, 2 * y), Pattern(2 * x, 2 * y + 1),
                                 Pattern(2 * x + 1, 2 * y + 1)};
      EXPECT_EQ(merged.At(x, y), block[0] & block[1] & block[2] & block[3]) << x << "," << y;
      const COLORREF c = kept.At(x, y);
      EXPECT_TRUE(c == block[0] || c == block[1] || c == block[2] || c == block[3]) << x << "," << y;
    }
  }
}

TEST(StretchBlt, NegativeExtentsMirrorFromTheOriginBackwards) {
  // A negative width covers x + w + 1 .. x: from x = 4 with width -4 the columns 1 .. 4. The
  // source is larger than the part copied, so that a pixel too many would show.
  Canvas source(6, 5);
  Paint(source);
  Canvas target(6, 5);
  target.Clear(kWhite);
  ASSERT_TRUE(StretchBlt(target.Dc(), 4, 1, -4, 3, source.Dc(), 0, 0, 4, 3, SRCCOPY));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(1 + x, 1 + y), Pattern(3 - x, y)) << x << "," << y;
  }
  EXPECT_EQ(target.CountOtherOutside(RECT{1, 1, 5, 4}, kWhite), 0);
  target.Clear(kWhite);
  ASSERT_TRUE(StretchBlt(target.Dc(), 1, 3, 4, -3, source.Dc(), 0, 0, 4, 3, SRCCOPY));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(1 + x, 1 + y), Pattern(x, 2 - y)) << x << "," << y;
  }
  EXPECT_EQ(target.CountOtherOutside(RECT{1, 1, 5, 4}, kWhite), 0);
}


// Which source pixels a stretch shows where, along each axis. Every source pixel has a colour
// of its own bits: its column in bits 0 to 9 and its row in bits 12 to 21, set for OR merging
// and cleared otherwise, so a destination pixel tells which columns and rows it came from.
struct PickCase {
  const char *name;
  int sourceSize;                // square
  int origin, extent;            // destination, on both axes
  int sourceOrigin, sourceExtent;
  int mode;
  // Per destination pixel from 0: the source pixels it shows, "-" where it is left alone.
  const char *across;
  const char *down;
};

void PrintTo(const PickCase &c, std::ostream *os) { *os << c.name; }

constexpr COLORREF kUntouched = RGB(0x12, 0x34, 0x56);
constexpr int kRowBit = 12;

COLORREF PickColour(int mode, int column, int row) {
  const DWORD bits = 1u << column | 1u << (kRowBit + row);
  const DWORD v = mode == WHITEONBLACK ? bits : ~bits & 0xFFFFFF;
  return RGB(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The columns and rows a destination colour came from, as "columns/rows".
std::string Picked(int mode, COLORREF c) {
  if (c == kUntouched) return "-/-";
  DWORD v = GetRValue(c) | GetGValue(c) << 8 | GetBValue(c) << 16;
  if (mode != WHITEONBLACK) v = ~v & 0xFFFFFF;
  std::string columns, rows;
  for (int b = 0; b < 10; ++b) {
    if (v >> b & 1) columns += static_cast<char>('0' + b);
    if (v >> (kRowBit + b) & 1) rows += static_cast<char>('0' + b);
  }
  return columns + "/" + rows;
}

std::vector<std::string> Tokens(const char *text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

class StretchPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(StretchPick, ShowsTheSourcePixelsGdiPicks) {
  const PickCase &c = GetParam();
  const std::vector<std::string> across = Tokens(c.across), down = Tokens(c.down);
  const int size = c.extent < 0 ? -c.extent + 2 : c.extent + 2;
  ASSERT_EQ(across.size(), static_cast<size_t>(size));
  ASSERT_EQ(down.size(), static_cast<size_t>(size));
  Canvas source(c.sourceSize, c.sourceSize);
  for (int y = 0; y < c.sourceSize; ++y) {
    for (int x = 0; x < c.sourceSize; ++x) source.Set(x, y, PickColour(c.mode, x, y));
  }
  Canvas target(size, size);
  target.Clear(kUntouched);
  SetStretchBltMode(target.Dc(), c.mode);
  ASSERT_TRUE(StretchBlt(target.Dc(), c.origin, c.origin, c.extent, c.extent, source.Dc(), c.sourceOrigin,
                         c.sourceOrigin, c.sourceExtent, c.sourceExtent, SRCCOPY));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool left = across[x] == "-" || down[y] == "-";
      EXPECT_EQ(Picked(c.mode, target.At(x, y)), left ? "-/-" : across[x] + "/" + down[y]) << x << "," << y;
    }
  }
}

// Measured on GDI. A centre on the edge between two source pixels takes the lower one, as in
// 2 -> 45, whose 23rd pixel is the last of the first source pixel.
INSTANTIATE_TEST_SUITE_P(
    Cases, StretchPick,
    ::testing::Values(
        PickCase{"enlarge_2_to_3", 2, 0, 3, 0, 2, BLACKONWHITE, "0 0 1 - -", "0 0 1 - -"},
        PickCase{"enlarge_4_to_6", 4, 0, 6, 0, 4, COLORONCOLOR, "0 0 1 2 2 3 - -", "0 0 1 2 2 3 - -"},
        PickCase{"enlarge_10_to_25", 10, 0, 25, 0, 10, BLACKONWHITE,
                 "0 0 0 1 1 2 2 2 3 3 4 4 4 5 5 6 6 6 7 7 8 8 8 9 9 - -",
                 "0 0 0 1 1 2 2 2 3 3 4 4 4 5 5 6 6 6 7 7 8 8 8 9 9 - -"},
        PickCase{"enlarge_2_to_45", 2, 0, 45, 0, 2, BLACKONWHITE,
                 "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 - -",
                 "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 - -"},
        PickCase{"merge_7_to_3", 7, 0, 3, 0, 7, BLACKONWHITE, "01 234 56 - -", "01 234 56 - -"},
        PickCase{"merge_10_to_4", 10, 0, 4, 0, 10, BLACKONWHITE, "012 34 567 89 - -", "012 34 567 89 - -"},
        PickCase{"merge_9_to_6", 9, 0, 6, 0, 9, WHITEONBLACK, "01 2 34 5 67 8 - -", "01 2 34 5 67 8 - -"},
        PickCase{"merge_3_to_2", 3, 0, 2, 0, 3, WHITEONBLACK, "01 2 - -", "01 2 - -"},
        PickCase{"keep_7_to_3", 7, 0, 3, 0, 7, COLORONCOLOR, "1 4 6 - -", "0 2 5 - -"},
        PickCase{"keep_10_to_4", 10, 0, 4, 0, 10, COLORONCOLOR, "2 4 7 9 - -", "0 3 5 8 - -"},
        PickCase{"mirror_destination_2_to_3", 2, 3, -3, 0, 2, BLACKONWHITE, "- 1 0 0 -", "- 1 0 0 -"},
        PickCase{"mirror_destination_merge_7_to_3", 7, 3, -3, 0, 7, BLACKONWHITE, "- 56 234 01 -",
                 "- 56 234 01 -"},
        PickCase{"mirror_destination_keep_7_to_3", 7, 3, -3, 0, 7, COLORONCOLOR, "- 6 4 1 -", "- 5 2 0 -"},
        PickCase{"mirror_source_2_to_3", 2, 0, 3, 1, -2, BLACKONWHITE, "1 1 0 - -", "1 1 0 - -"},
        PickCase{"mirror_source_keep_7_to_3", 7, 0, 3, 6, -7, COLORONCOLOR, "5 2 0 - -", "6 4 1 - -"},
        PickCase{"mirror_both_merge_7_to_3", 7, 3, -3, 6, -7, BLACKONWHITE, "- 01 234 56 -", "- 01 234 56 -"},
        PickCase{"source_partly_outside", 4, 0, 6, -2, 6, BLACKONWHITE, "- - 0 1 2 3 - -", "- - 0 1 2 3 - -"}),
    [](const auto &param) { return std::string(param.param.name); });

}  // namespace
