/*
 * Allocates zeroed surfaces and sets the top-row pointer and stride, so that callers address rows
 * from the top in either memory order.
 */
#include "gdi/PixelBuffer.h"

#include <new>

namespace standin::gdi {

std::shared_ptr<PixelBuffer> PixelBuffer::Create(int width, int height, bool bottomUp) {
  // The product is taken in 64 bits, as 65536 by 65536 would overflow an int.
  if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) return nullptr;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::unique_ptr<uint32_t[]> storage(new (std::nothrow) uint32_t[count]());
  if (!storage) return nullptr;
  std::shared_ptr<PixelBuffer> buffer(new (std::nothrow) PixelBuffer);
  if (!buffer) return nullptr;
  const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(width) * 4;
  buffer->m_width = width;
  buffer->m_height = height;
  buffer->m_storage = std::move(storage);
  uint8_t *base = reinterpret_cast<uint8_t *>(buffer->m_storage.get());
  // Bottom-up, 2 by 3 pixels: the top row starts at byte 16 and the stride is -8.
  buffer->m_pTop = bottomUp ? base + rowBytes * (height - 1) : base;
  buffer->m_stride = bottomUp ? -rowBytes : rowBytes;
  return buffer;
}

}  // namespace standin::gdi
