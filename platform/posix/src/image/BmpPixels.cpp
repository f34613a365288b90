#include "image/BmpPixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "image/BmpRle.h"

namespace standin::image {

namespace {

// Stored rows are read about this many bytes at a time.
constexpr size_t kReadPiece = size_t{1} << 20;

// The stored rows in file order, a piece at a time; rows past the file's end are zeros.
bool DecodeRows(const BmpHeader &header, BmpSource &source, BmpRowSink &sink) {
  const size_t rowsPerPiece = std::max<size_t>(1, kReadPiece / header.stride);
  std::vector<uint8_t> piece;
  std::vector<uint32_t> decoded(static_cast<size_t>(header.width));
  for (int row = 0; row < header.height;) {
    const int rows = static_cast<int>(std::min<size_t>(rowsPerPiece, static_cast<size_t>(header.height - row)));
    // The last stored row may end without its padding.
    const size_t bytes = static_cast<size_t>(rows - 1) * header.stride + header.rowBytes;
    piece.resize(bytes);
    const ptrdiff_t got = source.ReadAt(StoredRowOffset(header, row), piece.data(), bytes);
    if (got < 0) return false;
    std::memset(piece.data() + got, 0, bytes - static_cast<size_t>(got));
    for (int i = 0; i < rows; ++i, ++row) {
      DecodeBmpRow(header, piece.data() + static_cast<size_t>(i) * header.stride, decoded.data());
      sink.Row(PictureRow(header, row), decoded.data());
    }
  }
  return true;
}

// Every pixel as zero bits: palette entry 0, or black.
void DecodeZero(const BmpHeader &header, BmpRowSink &sink) {
  const std::vector<uint8_t> zeros(header.rowBytes, 0);
  std::vector<uint32_t> decoded(static_cast<size_t>(header.width));
  DecodeBmpRow(header, zeros.data(), decoded.data());
  for (int row = 0; row < header.height; ++row) sink.Row(row, decoded.data());
}

}  // namespace

bool DecodeBmpPixels(const BmpHeader &header, BmpSource &source, BmpRowSink &sink) {
  switch (header.storage) {
    case BmpStorage::kRows:
      return DecodeRows(header, source, sink);
    case BmpStorage::kRle8:
    case BmpStorage::kRle4:
      return DecodeRle(header, source, sink);
    case BmpStorage::kZero:
      break;
  }
  DecodeZero(header, sink);
  return true;
}

}  // namespace standin::image
