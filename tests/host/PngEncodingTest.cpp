// The zlib-based encoder of the Windows build, read back by an independent decoder.
#include "PictureComparison.h"
#include "PngDecoding.h"
#include "PngEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Noise, so that every byte of every row counts and nothing compresses to a pattern.
std::vector<unsigned char> NoisyPixels(int nWidth, int nHeight) {
  std::vector<unsigned char> rgb(3 * static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight));
  unsigned int nState = 12345u + static_cast<unsigned int>(nWidth) * 31u + static_cast<unsigned int>(nHeight);
  for (unsigned char &c : rgb) {
    nState = nState * 1103515245u + 12345u;
    c = static_cast<unsigned char>(nState >> 16);
  }
  return rgb;
}

TEST(PngEncoding, DecodesToTheSamePixels) {
  const std::pair<int, int> aSizes[] = {{1, 1}, {2, 3}, {7, 1}, {1, 9}, {255, 17}, {4096, 2}};
  for (auto [nWidth, nHeight] : aSizes) {
    const std::vector<unsigned char> rgb = NoisyPixels(nWidth, nHeight);
    std::vector<unsigned char> png;
    std::string strError;
    ASSERT_TRUE(EncodePng(nWidth, nHeight, rgb, png, strError)) << strError;
    Picture picture;
    ASSERT_TRUE(DecodePng(png, picture)) << nWidth << "x" << nHeight;
    EXPECT_EQ(picture.nWidth, nWidth);
    EXPECT_EQ(picture.nHeight, nHeight);
    EXPECT_TRUE(SameRgbPicture(nWidth, picture.rgb, rgb)) << nWidth << "x" << nHeight;

    // The decoder checks a chunk's CRC, so the round trip above proves ours right.
    std::vector<unsigned char> damaged = png;
    damaged[damaged.size() - 12 - 1] ^= 0x01;  // the image data's CRC, before the 12-byte IEND
    EXPECT_FALSE(DecodePng(damaged, picture)) << nWidth << "x" << nHeight;
  }
}

TEST(PngEncoding, RefusesPixelsThatDoNotFitTheSize) {
  struct BadCase {
    int nWidth, nHeight;
    size_t nBytes;
  };
  const BadCase aCases[] = {{0, 4, 0}, {4, 0, 0}, {-1, 4, 12}, {4, 4, 47}, {4, 4, 49}, {20000, 1, 60000}};
  for (const BadCase &bad : aCases) {
    std::vector<unsigned char> png = {1, 2, 3};
    std::string strError;
    EXPECT_FALSE(EncodePng(bad.nWidth, bad.nHeight, std::vector<unsigned char>(bad.nBytes), png, strError))
        << bad.nWidth << "x" << bad.nHeight << ", " << bad.nBytes << " bytes";
    EXPECT_FALSE(strError.empty());
    EXPECT_EQ(png, (std::vector<unsigned char>{1, 2, 3})) << "the output stays as it was";
  }
}

}  // namespace
