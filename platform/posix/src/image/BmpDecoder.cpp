#include "image/BmpDecoder.h"

#include <bit>
#include <new>

namespace standin::image {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionRgb = 0;
constexpr uint32_t kCompressionBitfields = 3;
// Largest picture decoded (8192 × 8192), whatever the file claims.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

uint16_t U16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t *p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
int32_t S32(const uint8_t *p) { return static_cast<int32_t>(U32(p)); }

bool IsKnownHeaderSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One channel of a BI_BITFIELDS pixel, scaled to 0..255. A mask must be one run of bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;  // the largest value under the mask; 0 for an empty mask

  bool Init(uint32_t m) {
    mask = m;
    if (m == 0) return true;
    shift = std::countr_zero(m);
    max = m >> shift;
    return (max & (max + 1)) == 0;
  }
  uint32_t Extract(uint32_t pixel) const {
    if (max == 0) return 0;
    return static_cast<uint32_t>((((pixel & mask) >> shift) * 255 + max / 2) / max);
  }
};

struct Layout {
  int width = 0;
  int rows = 0;
  bool topDown = false;
  int bitCount = 0;
  Channel red, green, blue;
  std::vector<uint32_t> palette;  // for 1, 4 and 8 bits per pixel
  const uint8_t *bits = nullptr;
  size_t stride = 0;
};

bool ReadLayout(const uint8_t *data, size_t size, Layout &layout) {
  if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t offBits = U32(data + 10);
  const uint8_t *info = data + kFileHeaderSize;
  const uint32_t headerSize = U32(info);
  if (!IsKnownHeaderSize(headerSize) || headerSize > size - kFileHeaderSize) return false;
  const int32_t width = S32(info + 4), height = S32(info + 8);
  const uint16_t planes = U16(info + 12), bitCount = U16(info + 14);
  const uint32_t compression = U32(info + 16), colorsUsed = U32(info + 32);
  if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) return false;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
    return false;
  }
  const bool bitfields = compression == kCompressionBitfields;
  if (compression != kCompressionRgb && !(bitfields && (bitCount == 16 || bitCount == 32))) return false;
  layout.width = width;
  layout.rows = height < 0 ? -height : height;
  layout.topDown = height < 0;
  layout.bitCount = bitCount;
  if (int64_t{layout.width} * layout.rows > kMaxPixels) return false;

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
    for (int i = 0; i < 3; ++i) masks[i] = U32(at + 4 * i);
    if ((masks[0] | masks[1] | masks[2]) == 0) return false;
  }
  if (!layout.red.Init(masks[0]) || !layout.green.Init(masks[1]) || !layout.blue.Init(masks[2])) return false;

  if (bitCount <= 8) {
    const uint32_t maxColors = 1u << bitCount;
    const uint32_t count = colorsUsed == 0 ? maxColors : colorsUsed;
    if (count > maxColors || count * 4 > size - headersEnd) return false;
    layout.palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t *q = data + headersEnd + 4 * i;  // blue, green, red, reserved
      layout.palette[i] = static_cast<uint32_t>(q[0]) | static_cast<uint32_t>(q[1]) << 8 |
                          static_cast<uint32_t>(q[2]) << 16;
    }
    headersEnd += count * 4;
  }
  if (offBits < headersEnd || offBits >= size) return false;

  // Rows are padded to four bytes; the last row needs only its pixels.
  const uint64_t rowBytes = (uint64_t{static_cast<uint32_t>(width)} * bitCount + 7) / 8;
  layout.stride = static_cast<size_t>((rowBytes + 3) / 4 * 4);
  const uint64_t available = size - offBits;
  const uint64_t rowsAfterFirst = static_cast<uint64_t>(layout.rows - 1);
  if (rowBytes > available || rowsAfterFirst > (available - rowBytes) / layout.stride) return false;
  layout.bits = data + offBits;
  return true;
}

uint32_t PaletteColor(const Layout &layout, uint32_t index) {
  return index < layout.palette.size() ? layout.palette[index] : 0;
}

void DecodeRow(const Layout &layout, const uint8_t *src, uint32_t *out) {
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
    default: {
      const int bytes = layout.bitCount / 8;
      for (int x = 0; x < layout.width; ++x, src += bytes) {
        const uint32_t v = bytes == 2 ? U16(src) : U32(src);
        out[x] = layout.blue.Extract(v) | layout.green.Extract(v) << 8 | layout.red.Extract(v) << 16;
      }
      break;
    }
  }
}

}  // namespace

bool DecodeBmp(const uint8_t *data, size_t size, DecodedBmp &out) {
  Layout layout;
  if (!data || !ReadLayout(data, size, layout)) return false;
  std::vector<uint32_t> pixels;
  try {
    pixels.resize(static_cast<size_t>(layout.width) * layout.rows);
  } catch (const std::bad_alloc &) {
    return false;
  }
  for (int y = 0; y < layout.rows; ++y) {
    const int fileRow = layout.topDown ? y : layout.rows - 1 - y;
    DecodeRow(layout, layout.bits + static_cast<size_t>(fileRow) * layout.stride,
              pixels.data() + static_cast<size_t>(y) * layout.width);
  }
  out.width = layout.width;
  out.height = layout.rows;
  out.pixels = std::move(pixels);
  return true;
}

}  // namespace standin::image
