// A 32-bit surface: B, G, R, unused per pixel, as a 32-bit DIB stores them in memory.
#pragma once
#include <windows.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace standin::gdi {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// Largest surface the stand-in allocates (an 8192 × 8192 picture); larger requests fail.
inline constexpr int64_t kMaxPixels = int64_t{1} << 26;

class PixelBuffer {
 public:
  // A zeroed surface, bottom row first in memory when bottomUp; null when empty or too large.
  static std::shared_ptr<PixelBuffer> Create(int width, int height, bool bottomUp);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Row y counted from the top, whatever the memory order.
  uint32_t *Row(int y) const {
    return reinterpret_cast<uint32_t *>(m_pTop + static_cast<ptrdiff_t>(y) * m_stride);
  }
  // The lowest address, what a DIB section hands out as its bits.
  void *Bits() const { return m_storage.get(); }
  RECT Bounds() const { return RECT{0, 0, m_width, m_height}; }

 private:
  PixelBuffer() = default;
  int m_width = 0;
  int m_height = 0;
  std::unique_ptr<uint32_t[]> m_storage;
  uint8_t *m_pTop = nullptr;
  ptrdiff_t m_stride = 0;  // bytes from a row to the one below it; negative when bottom-up
};

// COLORREF 0x00BBGGRR to the surface word 0x00RRGGBB and back.
inline uint32_t PixelFromColor(COLORREF cr) {
  return ((cr & 0xFF) << 16) | (cr & 0xFF00) | ((cr >> 16) & 0xFF);
}
inline COLORREF ColorFromPixel(uint32_t px) {
  return ((px & 0xFF) << 16) | (px & 0xFF00) | ((px >> 16) & 0xFF);
}

}  // namespace standin::gdi
