#include "image/BmpDecoder.h"

#include <algorithm>
#include <bit>

namespace standin::image {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionRgb = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitfields = 3;
constexpr size_t kMaskBytes = 12;
// Largest picture decoded (8192 × 8192), whatever the file claims.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// The file's first bytes; those it lacks read as zeros, as the loader reads them.
class Head {
 public:
  Head(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
  uint8_t At(size_t i) const { return i < m_size ? m_data[i] : 0; }
  uint16_t U16(size_t i) const { return static_cast<uint16_t>(At(i) | At(i + 1) << 8); }
  uint32_t U32(size_t i) const { return U16(i) | static_cast<uint32_t>(U16(i + 2)) << 16; }

 private:
  const uint8_t *m_data;
  size_t m_size;
};

bool IsInfoHeaderSize(uint32_t size) { return size == kInfoHeaderSize || size == 108 || size == 124; }

bool IsDepth(uint32_t bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// Only the lowest run of a mask's bits counts, as the loader counts it.
Channel ChannelOf(uint32_t mask) {
  Channel channel;
  if (mask == 0) return channel;
  channel.shift = std::countr_zero(mask);
  channel.length = std::countr_one(mask >> channel.shift);
  return channel;
}

BmpStorage StorageOf(uint32_t compression, int bitCount, bool topDown) {
  if (compression == kCompressionRgb) return BmpStorage::kRows;
  if (compression == kCompressionBitfields && (bitCount == 16 || bitCount == 32)) return BmpStorage::kRows;
  // Run lengths are stored bottom-up only.
  if (compression == kCompressionRle8 && bitCount == 8 && !topDown) return BmpStorage::kRle8;
  if (compression == kCompressionRle4 && bitCount == 4 && !topDown) return BmpStorage::kRle4;
  return BmpStorage::kZero;
}

// A channel of length bits widened to 8 as the loader widens it: the bits at the top, then
// once more below themselves.
uint32_t Widen(const Channel &channel, uint32_t pixel) {
  if (channel.length == 0) return 0;
  if (channel.length >= 8) return (pixel >> (channel.shift + channel.length - 8)) & 0xFF;
  const uint32_t top = ((pixel >> channel.shift) & ((1u << channel.length) - 1)) << (8 - channel.length);
  return top | top >> channel.length;
}

// 16-bit pixels end in a bitmap of 5 bits a channel, whatever their masks.
uint32_t FiveBits(uint32_t value) {
  const uint32_t five = value >> 3;
  return five << 3 | five >> 2;
}

}  // namespace

bool ReadBmpHeader(const uint8_t *data, size_t size, BmpHeader &header) {
  header = BmpHeader{};
  const Head head(data, data ? size : 0);
  if (head.At(0) != 'B' || head.At(1) != 'M') return false;
  const uint32_t headerSize = head.U32(kFileHeaderSize);
  const size_t info = kFileHeaderSize;
  int64_t width = 0, height = 0;
  uint32_t bitCount = 0, compression = kCompressionRgb, colorsUsed = 0, entryBytes = 4;
  if (headerSize == kCoreHeaderSize) {
    width = head.U16(info + 4);
    height = head.U16(info + 6);
    const uint16_t planes = head.U16(info + 8);
    bitCount = head.U16(info + 10);
    entryBytes = 3;
    if (planes != 1 && planes != 2) return false;  // the loader takes two planes here too
  } else if (IsInfoHeaderSize(headerSize)) {
    width = static_cast<int32_t>(head.U32(info + 4));
    height = static_cast<int32_t>(head.U32(info + 8));
    if (head.U16(info + 12) != 1) return false;
    bitCount = head.U16(info + 14);
    compression = head.U32(info + 16);
    header.rleBytes = head.U32(info + 20);
    colorsUsed = head.U32(info + 32);
  } else {
    return false;
  }
  if (width <= 0 || height == 0 || !IsDepth(bitCount)) return false;
  header.topDown = height < 0;
  height = height < 0 ? -height : height;
  if (width * height > kMaxPixels) return false;
  header.width = static_cast<int>(width);
  header.height = static_cast<int>(height);
  header.bitCount = static_cast<int>(bitCount);
  header.storage = StorageOf(compression, header.bitCount, header.topDown);

  // Masks follow a 40-byte header and sit inside the later ones: at the same place either way.
  const bool bitfields = compression == kCompressionBitfields && header.storage == BmpStorage::kRows;
  uint32_t masks[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  if (bitCount == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  if (bitfields) {
    for (int i = 0; i < 3; ++i) masks[i] = head.U32(info + kInfoHeaderSize + 4 * static_cast<size_t>(i));
  }
  header.red = ChannelOf(masks[0]);
  header.green = ChannelOf(masks[1]);
  header.blue = ChannelOf(masks[2]);

  const size_t tableAt = info + headerSize;
  uint64_t tableBytes = bitfields && headerSize == kInfoHeaderSize ? kMaskBytes : 0;
  if (bitCount <= 8) {
    const uint32_t maxColors = 1u << bitCount;
    const uint32_t count = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
    header.palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const size_t at = tableAt + static_cast<size_t>(i) * entryBytes;  // blue, green, red
      header.palette[i] = static_cast<uint32_t>(head.At(at)) | static_cast<uint32_t>(head.At(at + 1)) << 8 |
                          static_cast<uint32_t>(head.At(at + 2)) << 16;
    }
    tableBytes += uint64_t{count} * entryBytes;
  } else {
    tableBytes += uint64_t{std::min<uint32_t>(colorsUsed, 256)} * entryBytes;
  }
  // An offset of 0, or one naming the info header itself, means the pixels follow the tables.
  const uint32_t offBits = head.U32(10);
  header.offBits = offBits == 0 || offBits == kFileHeaderSize ? tableAt + tableBytes : offBits;

  // Rows are padded to four bytes; the last row needs only its pixels.
  const uint64_t rowBits = static_cast<uint64_t>(width) * bitCount;
  header.rowBytes = static_cast<size_t>((rowBits + 7) / 8);
  header.stride = static_cast<size_t>((rowBits + 31) / 32 * 4);
  return true;
}

uint32_t PaletteColor(const BmpHeader &header, uint32_t index) {
  return index < header.palette.size() ? header.palette[index] : 0;
}

void DecodeBmpRow(const BmpHeader &header, const uint8_t *src, uint32_t *out) {
  switch (header.bitCount) {
    case 1:
    case 4:
    case 8: {
      const int perByte = 8 / header.bitCount;
      const uint32_t indexMask = (1u << header.bitCount) - 1;
      for (int x = 0; x < header.width; ++x) {
        const int shift = 8 - header.bitCount * (x % perByte + 1);  // leftmost pixel in the high bits
        out[x] = PaletteColor(header, (src[x / perByte] >> shift) & indexMask);
      }
      break;
    }
    case 24:
      for (int x = 0; x < header.width; ++x, src += 3) {
        out[x] = static_cast<uint32_t>(src[0]) | static_cast<uint32_t>(src[1]) << 8 |
                 static_cast<uint32_t>(src[2]) << 16;
      }
      break;
    case 16:
      for (int x = 0; x < header.width; ++x, src += 2) {
        const uint32_t v = static_cast<uint32_t>(src[0] | src[1] << 8);
        out[x] = FiveBits(Widen(header.blue, v)) | FiveBits(Widen(header.green, v)) << 8 |
                 FiveBits(Widen(header.red, v)) << 16;
      }
      break;
    default:
      for (int x = 0; x < header.width; ++x, src += 4) {
        const uint32_t v = static_cast<uint32_t>(src[0]) | static_cast<uint32_t>(src[1]) << 8 |
                           static_cast<uint32_t>(src[2]) << 16 | static_cast<uint32_t>(src[3]) << 24;
        out[x] = Widen(header.blue, v) | Widen(header.green, v) << 8 | Widen(header.red, v) << 16;
      }
      break;
  }
}

uint64_t StoredRowOffset(const BmpHeader &header, int storedRow) {
  return header.offBits + static_cast<uint64_t>(storedRow) * header.stride;
}

int PictureRow(const BmpHeader &header, int storedRow) {
  // In a bottom-up picture of 3 rows, stored row 0 is picture row 2.
  return header.topDown ? storedRow : header.height - 1 - storedRow;
}

}  // namespace standin::image
