// Decodes arbitrary bytes as a bitmap file, headers first and then row by row, as the loader
// does.
//
// A decoded picture must be whole (width × height pixels of 24 bits, no more pixels than the
// file's bits can describe, every stored row inside the file), and the same file stored the
// other way up (the header's height negated) must decode to the same picture mirrored.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image/BmpDecoder.h"

namespace {

using namespace standin::image;

constexpr size_t kHeightAt = 14 + 8;  // behind the file header, in the info header

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // top row first
};

bool Decode(const std::vector<uint8_t> &file, Picture &picture) {
  BmpHeader header;
  if (!ReadBmpHeader(file.data(), std::min(file.size(), kBmpHeadBytes), file.size(), header)) return false;
  if (header.width <= 0 || header.height <= 0 || header.rowBytes > header.stride) abort();
  const uint64_t nPixels = static_cast<uint64_t>(header.width) * static_cast<uint64_t>(header.height);
  if (nPixels > 8 * static_cast<uint64_t>(file.size())) abort();
  picture.width = header.width;
  picture.height = header.height;
  picture.pixels.assign(nPixels, 0);
  for (int row = 0; row < header.height; ++row) {
    const uint64_t at = StoredRowOffset(header, row);
    if (at > file.size() || file.size() - at < header.rowBytes) abort();
    // A copy of exactly the row's bytes, so that reading past them is a heap overflow.
    const std::vector<uint8_t> stored(file.begin() + static_cast<ptrdiff_t>(at),
                                      file.begin() + static_cast<ptrdiff_t>(at + header.rowBytes));
    DecodeBmpRow(header, stored.data(),
                 picture.pixels.data() + static_cast<size_t>(PictureRow(header, row)) * header.width);
  }
  for (uint32_t pixel : picture.pixels) {
    if (pixel > 0xFFFFFF) abort();
  }
  return true;
}

bool IsMirrored(const Picture &a, const Picture &b) {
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
  Picture picture;
  if (!Decode(file, picture)) return 0;

  int32_t nHeight = 0;
  std::memcpy(&nHeight, file.data() + kHeightAt, sizeof nHeight);
  nHeight = -nHeight;  // decoded, so it is neither 0 nor INT32_MIN
  std::memcpy(file.data() + kHeightAt, &nHeight, sizeof nHeight);
  Picture flipped;
  if (!Decode(file, flipped) || !IsMirrored(picture, flipped)) abort();
  return 0;
}
