/*
 * Checks run finding and picture comparison on small white pictures with painted rectangles. Blank
 * makes the picture and Paint fills a grey box in it, so the expected edges, shares and moves can
 * be worked out by hand.
 */
#include "PictureDifference.h"

#include <gtest/gtest.h>

namespace {

Picture Blank(int width, int height) {
  Picture picture;
  picture.nWidth = width;
  picture.nHeight = height;
  picture.rgb.assign(3 * static_cast<size_t>(width) * height, 255);
  return picture;
}

// Right and bottom are exclusive, as in CInkRun; the box must lie inside the picture, since
// nothing is clipped.
void Paint(Picture &picture, int left, int top, int right, int bottom, unsigned char value) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      for (int c = 0; c < 3; ++c) picture.rgb[3 * (static_cast<size_t>(y) * picture.nWidth + x) + c] = value;
}

TEST(PictureDifference, LettersAFewPixelsApartMakeOneRunAndSpecksNone) {
  Picture picture = Blank(40, 20);
  Paint(picture, 2, 2, 5, 8, 0);    // two letters three pixels apart
  Paint(picture, 8, 3, 11, 8, 0);
  Paint(picture, 20, 2, 23, 8, 0);  // another label further right
  Paint(picture, 30, 15, 31, 16, 0);  // a speck
  const std::vector<CInkRun> runs = FindInkRuns(picture);
  ASSERT_EQ(runs.size(), 2u);
  // The left label comes first because its last pixel, (10, 7), precedes (22, 7) in the scan.
  EXPECT_EQ(runs[0].m_nLeft, 2);
  EXPECT_EQ(runs[0].m_nRight, 11);
  EXPECT_EQ(runs[0].m_nBottom, 8);
  EXPECT_EQ(runs[1].m_nLeft, 20);
}

TEST(PictureDifference, CountsNoticeablePixelsAndRunMoves) {
  Picture a = Blank(20, 10), b = Blank(20, 10);
  Paint(a, 2, 2, 8, 6, 0);
  Paint(b, 3, 2, 9, 6, 0);   // moved one pixel right
  Paint(b, 15, 8, 16, 9, 240);  // off by 15: not noticeable, and too small for a run
  const CPictureDifference d = ComparePictures(a, b);
  // Only columns 2 and 8 differ, over four rows each: 8 of 200 pixels.
  EXPECT_DOUBLE_EQ(d.m_dDifferingShare, 8.0 / 200);
  EXPECT_DOUBLE_EQ(d.m_dLargestRunOffset, 1.0);
  EXPECT_EQ(d.m_nUnmatchedRuns, 0);

  Picture c = Blank(20, 10);
  Paint(c, 12, 6, 18, 9, 0);  // nowhere near a's run
  // One miss from each direction of matching.
  EXPECT_EQ(ComparePictures(a, c).m_nUnmatchedRuns, 2);
}

}  // namespace
