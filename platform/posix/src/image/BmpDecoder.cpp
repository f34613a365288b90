/*
 * Turns the bytes of a Windows bitmap into 0x00RRGGBB pixels. ReadBmpHeader checks the start of
 * the file and fills a BmpHeader; it must have returned true before the other functions get that
 * header, as they check neither sizes nor pointers themselves. A caller then takes each stored row
 * from StoredRowOffset, decodes it with DecodeBmpRow and places it at PictureRow. Nothing is kept
 * between calls except what the BmpHeader holds.
 */
#include "image/BmpDecoder.h"

#include <bit>

namespace standin::image {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionRgb = 0;
constexpr uint32_t kCompressionBitfields = 3;
// Largest picture decoded (8192 × 8192), whatever the file claims.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// Values are put together byte by byte, low byte first, so p needs no alignment and the host's
// byte order does not matter.
uint16_t U16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t *p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
int32_t S32(const uint8_t *p) { return static_cast<int32_t>(U32(p)); }

bool IsKnownHeaderSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// A mask must be one run of bits.
bool InitChannel(Channel &channel, uint32_t m) {
  channel.mask = m;
  if (m == 0) return true;
  // For 0x7C00 the shift is 10 and max is 31. A run of ones plus one shares no bit with the run,
  // so 31 & 32 is 0, while a mask of 5 gives 5 & 6 = 4 and is refused.
  channel.shift = std::countr_zero(m);
  channel.max = m >> channel.shift;
  return (channel.max & (channel.max + 1)) == 0;
}

uint32_t Extract(const Channel &channel, uint32_t pixel) {
  // An empty mask is allowed and reads as 0; without this test it would divide by zero.
  if (channel.max == 0) return 0;
  // Adding half of max rounds to nearest: a 5-bit 16 becomes (4080 + 15) / 31 = 132, and 31
  // becomes 255.
  return static_cast<uint32_t>((((pixel & channel.mask) >> channel.shift) * 255 + channel.max / 2) / channel.max);
}

bool ReadHeader(const uint8_t *data, size_t size, uint64_t fileSize, BmpHeader &layout) {
  // These 54 bytes cover every fixed field read below and keep the subtraction in the header size
  // check from wrapping.
  if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t offBits = U32(data + 10);
  const uint8_t *info = data + kFileHeaderSize;
  const uint32_t headerSize = U32(info);
  if (!IsKnownHeaderSize(headerSize) || headerSize > size - kFileHeaderSize) return false;
  const int32_t width = S32(info + 4), height = S32(info + 8);
  const uint16_t planes = U16(info + 12), bitCount = U16(info + 14);
  const uint32_t compression = U32(info + 16), colorsUsed = U32(info + 32);
  // INT32_MIN has no positive counterpart, so negating it for layout.height would overflow.
  if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) return false;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
    return false;
  }
  const bool bitfields = compression == kCompressionBitfields;
  if (compression != kCompressionRgb && !(bitfields && (bitCount == 16 || bitCount == 32))) return false;
  layout.width = width;
  layout.height = height < 0 ? -height : height;
  layout.topDown = height < 0;
  layout.bitCount = bitCount;
  if (int64_t{layout.width} * layout.height > kMaxPixels) return false;

  // Moves on past the masks and the palette as they are found, never beyond size; the pixels may
  // not start before it.
  size_t headersEnd = kFileHeaderSize + headerSize;
  uint32_t masks[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  if (bitCount == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  }
  if (bitfields) {
    // Later headers hold the masks; after the 40-byte one they follow it.
    const uint8_t *at = headerSize > kInfoHeaderSize ? info + kInfoHeaderSize : data + headersEnd;
    if (headerSize == kInfoHeaderSize) {
      headersEnd += 12;
      if (headersEnd > size) return false;
    }
    // In a later header the 12 mask bytes lie inside it, since the smallest such header is 52 = 40
    // + 12 bytes.
    for (int i = 0; i < 3; ++i) masks[i] = U32(at + 4 * i);
    if ((masks[0] | masks[1] | masks[2]) == 0) return false;
  }
  if (!InitChannel(layout.red, masks[0]) || !InitChannel(layout.green, masks[1]) ||
      !InitChannel(layout.blue, masks[2])) {
    return false;
  }

  if (bitCount <= 8) {
    const uint32_t maxColors = 1u << bitCount;
    const uint32_t count = colorsUsed == 0 ? maxColors : colorsUsed;
    // Testing count against maxColors first keeps count * 4 at 1024 or less, so it cannot
    // overflow.
    if (count > maxColors || count * 4 > size - headersEnd) return false;
    layout.palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t *q = data + headersEnd + 4 * i;  // blue, green, red, reserved
      layout.palette[i] = static_cast<uint32_t>(q[0]) | static_cast<uint32_t>(q[1]) << 8 |
                          static_cast<uint32_t>(q[2]) << 16;
    }
    headersEnd += count * 4;
  }
  if (offBits < headersEnd || offBits >= fileSize) return false;

  // Rows are padded to four bytes; the last row needs only its pixels.
  const uint64_t rowBytes = (uint64_t{static_cast<uint32_t>(width)} * bitCount + 7) / 8;
  layout.rowBytes = static_cast<size_t>(rowBytes);
  // Three 24-bit pixels take 9 bytes and give a stride of 12.
  layout.stride = static_cast<size_t>((rowBytes + 3) / 4 * 4);
  const uint64_t available = fileSize - offBits;
  const uint64_t rowsAfterFirst = static_cast<uint64_t>(layout.height - 1);
  // Comparing rowBytes first keeps the subtraction from wrapping. With 9-byte rows, a stride of 12
  // and a height of 3, 33 bytes are enough: (33 - 9) / 12 = 2.
  if (rowBytes > available || rowsAfterFirst > (available - rowBytes) / layout.stride) return false;
  layout.offBits = offBits;
  return true;
}

// The palette may be shorter than the bit depth allows, so an index past its end gives black.
uint32_t PaletteColor(const BmpHeader &layout, uint32_t index) {
  return index < layout.palette.size() ? layout.palette[index] : 0;
}

}  // namespace

void DecodeBmpRow(const BmpHeader &layout, const uint8_t *src, uint32_t *out) {
  switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
      const int perByte = 8 / layout.bitCount;
      const uint32_t indexMask = (1u << layout.bitCount) - 1;
      for (int x = 0; x < layout.width; ++x) {
        const int shift = 8 - layout.bitCount * (x % perByte + 1);  // leftmost pixel in the high bits
        out[x] = PaletteColor(layout, (src[x / perByte] >> shift) & indexMask);
      }
      break;
    }
    case 24:
      for (int x = 0; x < layout.width; ++x, src += 3) {
        out[x] = static_cast<uint32_t>(src[0]) | static_cast<uint32_t>(src[1]) << 8 |
                 static_cast<uint32_t>(src[2]) << 16;
      }
      break;
    // Only 16 and 32 bits get here, as ReadHeader accepts no other depths. Bits outside the three
    // masks are dropped.
    default: {
      const int bytes = layout.bitCount / 8;
      for (int x = 0; x < layout.width; ++x, src += bytes) {
        const uint32_t v = bytes == 2 ? U16(src) : U32(src);
        out[x] = Extract(layout.blue, v) | Extract(layout.green, v) << 8 | Extract(layout.red, v) << 16;
      }
      break;
    }
  }
}

bool ReadBmpHeader(const uint8_t *head, size_t headSize, uint64_t fileSize, BmpHeader &header) {
  // Clears what an earlier file left, which InitChannel relies on: for an empty mask it sets
  // neither shift nor max. After a false result the header may be partly filled.
  header = BmpHeader{};
  return head && headSize <= fileSize && ReadHeader(head, headSize, fileSize, header);
}

uint64_t StoredRowOffset(const BmpHeader &header, int storedRow) {
  return header.offBits + static_cast<uint64_t>(storedRow) * header.stride;
}

int PictureRow(const BmpHeader &header, int storedRow) {
  // In a bottom-up picture of 3 rows, stored row 0 is picture row 2.
  return header.topDown ? storedRow : header.height - 1 - storedRow;
}

}  // namespace standin::image
