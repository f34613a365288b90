// What a failed picture comparison says: where, both values, and how much differs.
#include "PictureComparison.h"
#include "ShownColour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// message() returns a C string; as a std::string, EXPECT_EQ compares the text and not two
// addresses.
std::string Message(const ::testing::AssertionResult &result) { return result.message(); }

TEST(PictureComparison, NamesTheFirstDifferingPixel) {
  // Three columns, two rows; the pixels at (2, 0) and (1, 1) differ.
  const std::vector<COLORREF> acrExpected = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9),
                                             RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)};
  std::vector<COLORREF> acrActual = acrExpected;
  // An index is row times width plus column, so with three columns 2 is (2, 0) and 4 is 1 * 3 + 1,
  // the pixel (1, 1).
  acrActual[2] = RGB(255, 0, 128);
  acrActual[4] = RGB(0, 0, 0);
  const ::testing::AssertionResult result = SamePicture(3, acrActual, acrExpected);
  EXPECT_FALSE(result);
  // Only the first difference in row order is spelled out; the count still covers both.
  EXPECT_EQ(Message(result), "pixel (2, 0) is #FF0080, expected #070809; 2 of 6 pixels differ");
  EXPECT_TRUE(SamePicture(3, acrExpected, acrExpected));
}

TEST(PictureComparison, RgbBytesCompareAsPixels) {
  const std::vector<unsigned char> abExpected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<unsigned char> abActual = abExpected;
  abActual[10] = 99;  // the green of the fourth pixel, (1, 1) in a picture two wide
  const ::testing::AssertionResult result = SameRgbPicture(2, abActual, abExpected);
  EXPECT_FALSE(result);
  EXPECT_EQ(Message(result), "pixel (1, 1) is #0A630C, expected #0A0B0C; 1 of 4 pixels differ");
  EXPECT_TRUE(SameRgbPicture(2, abExpected, abExpected));
}

TEST(PictureComparison, PicturesOfOtherSizesNeverMatch) {
  const std::vector<COLORREF> acrFour(4, RGB(1, 1, 1));
  const std::vector<COLORREF> acrSix(6, RGB(1, 1, 1));
  EXPECT_EQ(Message(SamePicture(2, acrFour, acrSix)), "the picture has 4 pixels, expected 6");
  EXPECT_FALSE(SameRgbPicture(1, std::vector<unsigned char>(4), std::vector<unsigned char>(3)));
  // Equal pixels do not help here: with a width of 0 no index can be turned into a column and row.
  EXPECT_FALSE(SamePicture(0, acrFour, acrFour));
}

TEST(ShownColour, ColoursPrintAsRedGreenAndBlue) {
  EXPECT_EQ(ColourText(RGB(0x12, 0x34, 0xAB)), "#1234AB");
  EXPECT_EQ(ColourText(RGB(0, 0, 0)), "#000000");
  // CLR_INVALID has bits above the three colour bytes, so it prints as the raw number and cannot
  // pass for white, #FFFFFF.
  EXPECT_EQ(ColourText(CLR_INVALID), "0xFFFFFFFF");
  EXPECT_EQ(::testing::PrintToString(Shown(RGB(0xFF, 0, 0x80))), "#FF0080");
  // A COLORREF keeps red in its lowest byte, so RGB(1, 2, 3) is 0x030201.
  EXPECT_EQ(Shown(RGB(1, 2, 3)), Shown(0x030201));
  EXPECT_NE(Shown(RGB(1, 2, 3)), Shown(RGB(3, 2, 1)));
}

}  // namespace
