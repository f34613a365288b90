// Every kind of bitmap file through LoadImageA with the plug-in's flags: refused, or shown at
// its size with the picture the table holds, against the stand-in and the system alike.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "BmpFiles.h"
#include "BmpKinds.h"
#include "KnownDifference.h"

namespace bmpkinds {

// Rows of 0xRRGGBB, so that a failure shows the picture.
void PrintTo(const Picture &picture, std::ostream *os) {
  *os << picture.width << "x" << picture.height;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    char text[8];
    const COLORREF c = picture.pixels[i];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    *os << (i % static_cast<size_t>(picture.width) == 0 ? "\n  " : " ") << text;
  }
}

void PrintTo(const Kind &kind, std::ostream *os) { *os << kind.name; }

bool operator==(const Picture &a, const Picture &b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace bmpkinds

namespace {

using bmpkinds::Kind;
using bmpkinds::Picture;

Picture Shown(const Canvas &canvas) {
  Picture picture{canvas.Width(), canvas.Height(), {}};
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) picture.pixels.push_back(canvas.At(x, y));
  }
  return picture;
}

class BmpKind : public ::testing::TestWithParam<Kind> {};

TEST_P(BmpKind, LoadsAsTheSystemDoes) {
  const Kind &kind = GetParam();
  std::unique_ptr<Canvas> canvas = bmpfiles::LoadOntoCanvas(kind.name, kind.file);
  if (kind.picture.width == 0) {
    EXPECT_EQ(canvas, nullptr);
    return;
  }
  ASSERT_NE(canvas, nullptr);
  const Picture shown = Shown(*canvas);
  EXPECT_EQ(shown.width, kind.picture.width);
  EXPECT_EQ(shown.height, kind.picture.height);
  KNOWN_DIFFERENCE(kind.wineDiffers ? ETestPlatform::kWine : ETestPlatform::kNone,
                   kind.wineDiffers ? kind.wineDiffers : "")
    EXPECT_EQ(shown, kind.picture);
}

INSTANTIATE_TEST_SUITE_P(Table, BmpKind, ::testing::ValuesIn(bmpkinds::Kinds()),
                         [](const auto &param) { return param.param.name; });

}  // namespace
