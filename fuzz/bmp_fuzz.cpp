// Decodes arbitrary bytes as a bitmap file.
//
// A decoded picture must be whole (width × height pixels of 24 bits, no more pixels than the
// file's bits can describe), and the same file stored the other way up (the header's height
// negated) must decode to the same picture mirrored.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image/BmpDecoder.h"

namespace {

using standin::image::DecodeBmp;
using standin::image::DecodedBmp;

constexpr size_t kHeightAt = 14 + 8;  // behind the file header, in the info header

void CheckPicture(const DecodedBmp &bmp, size_t nSize) {
  if (bmp.width <= 0 || bmp.height <= 0) abort();
  const uint64_t nPixels = static_cast<uint64_t>(bmp.width) * static_cast<uint64_t>(bmp.height);
  if (bmp.pixels.size() != nPixels || nPixels > 8 * static_cast<uint64_t>(nSize)) abort();
  for (uint32_t pixel : bmp.pixels) {
    if (pixel > 0xFFFFFF) abort();
  }
}

bool IsMirrored(const DecodedBmp &a, const DecodedBmp &b) {
  if (a.width != b.width || a.height != b.height) return false;
  const size_t nRow = static_cast<size_t>(a.width);
  for (int y = 0; y < a.height; ++y) {
    const uint32_t *pA = a.pixels.data() + static_cast<size_t>(y) * nRow;
    const uint32_t *pB = b.pixels.data() + static_cast<size_t>(a.height - 1 - y) * nRow;
    if (std::memcmp(pA, pB, nRow * sizeof(uint32_t)) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize) {
  // A copy of exactly the input's size, so that reading past it is a heap overflow.
  std::vector<uint8_t> file(pData, pData + nSize);
  DecodedBmp bmp;
  if (!DecodeBmp(file.data(), file.size(), bmp)) return 0;
  CheckPicture(bmp, nSize);

  int32_t nHeight = 0;
  std::memcpy(&nHeight, file.data() + kHeightAt, sizeof nHeight);
  nHeight = -nHeight;  // decoded, so it is neither 0 nor INT32_MIN
  std::memcpy(file.data() + kHeightAt, &nHeight, sizeof nHeight);
  DecodedBmp flipped;
  if (!DecodeBmp(file.data(), file.size(), flipped) || !IsMirrored(bmp, flipped)) abort();
  return 0;
}
