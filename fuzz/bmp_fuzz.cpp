// Decodes arbitrary bytes as a bitmap file through the loader's own decoding: the headers, then
// the rows or the run-length stream, read from a copy of exactly the input's size.
//
// A decoded picture must be whole (every picture row given once, 24-bit pixels), and an
// uncompressed file with an info header stored the other way up (its height negated) must
// decode to the same picture mirrored, unless its rows start inside that header.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image/BmpDecoder.h"
#include "image/BmpPixels.h"

namespace {

using namespace standin::image;

constexpr size_t kHeightAt = 14 + 8;  // behind the file header, in the info header
// Larger pictures are only checked as headers: decoding them costs time, not new paths.
constexpr int64_t kMaxDecodedPixels = int64_t{1} << 16;

class MemorySource final : public BmpSource {
 public:
  explicit MemorySource(const std::vector<uint8_t> &file) : m_file(file) {}
  ptrdiff_t ReadAt(uint64_t offset, uint8_t *buffer, size_t count) override {
    if (offset >= m_file.size()) return 0;
    const size_t n = std::min<uint64_t>(count, m_file.size() - offset);
    std::memcpy(buffer, m_file.data() + offset, n);
    return static_cast<ptrdiff_t>(n);
  }

 private:
  const std::vector<uint8_t> &m_file;
};

struct Picture final : BmpRowSink {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // top row first
  std::vector<bool> given;

  void Row(int pictureRow, const uint32_t *row) override {
    if (pictureRow < 0 || pictureRow >= height || given[static_cast<size_t>(pictureRow)]) abort();
    given[static_cast<size_t>(pictureRow)] = true;
    for (int x = 0; x < width; ++x) {
      if (row[x] > 0xFFFFFF) abort();
    }
    std::memcpy(pixels.data() + static_cast<size_t>(pictureRow) * width, row, static_cast<size_t>(width) * 4);
  }
};

// False when the file is refused or too large to decode here.
bool Decode(const std::vector<uint8_t> &file, BmpHeader &header, Picture &picture) {
  const size_t headSize = std::min(file.size(), kBmpHeadBytes);
  if (!ReadBmpHeader(file.data(), headSize, header)) return false;
  if (header.width <= 0 || header.height <= 0 || header.rowBytes > header.stride) abort();
  if (int64_t{header.width} * header.height > kMaxDecodedPixels) return false;
  picture.width = header.width;
  picture.height = header.height;
  picture.pixels.assign(static_cast<size_t>(header.width) * header.height, 0);
  picture.given.assign(static_cast<size_t>(header.height), false);
  MemorySource source(file);
  if (!DecodeBmpPixels(header, source, picture)) abort();  // memory never fails to read
  for (bool given : picture.given) {
    if (!given) abort();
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
  BmpHeader header;
  Picture picture;
  if (!Decode(file, header, picture) || header.storage != BmpStorage::kRows || file.size() < kHeightAt + 4) {
    return 0;
  }
  // A core header's height is unsigned; rows that start before the height's end change with it.
  if (file[14] == 12 || header.offBits < kHeightAt + 4) return 0;

  int32_t nHeight = 0;
  std::memcpy(&nHeight, file.data() + kHeightAt, sizeof nHeight);
  nHeight = -nHeight;  // decoded, so it is neither 0 nor INT32_MIN
  std::memcpy(file.data() + kHeightAt, &nHeight, sizeof nHeight);
  BmpHeader flippedHeader;
  Picture flipped;
  if (!Decode(file, flippedHeader, flipped) || !IsMirrored(picture, flipped)) abort();
  return 0;
}
