// GetDIBits: a bitmap's rows copied out as a 32-bit DIB. The DIB and the bitmap share their top
// left corner; scan lines count from the DIB's bottom row whichever way its rows lie in memory.
#include <algorithm>
#include <cstring>

#include "gdi/GdiObjects.h"

using namespace standin::gdi;

namespace {

constexpr size_t kBytesPerPixel = 4;

bool IsSupportedRequest(const BITMAPINFOHEADER &h) {
  return h.biSize >= sizeof(BITMAPINFOHEADER) && h.biWidth > 0 && h.biHeight != 0 && h.biHeight != INT32_MIN &&
         h.biBitCount == 32 && h.biCompression == BI_RGB;
}

}  // namespace

extern "C" {

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi,
                     UINT usage) {
  GdiLock lock;
  const Bitmap *bitmap = Lookup<Bitmap>(hbm);
  if (!Lookup<DeviceContext>(hdc) || !bitmap || !lpbmi || usage != DIB_RGB_COLORS ||
      !IsSupportedRequest(lpbmi->bmiHeader)) {
    return 0;
  }
  BITMAPINFOHEADER &h = lpbmi->bmiHeader;
  const bool topDown = h.biHeight < 0;
  const int64_t dibHeight = topDown ? -int64_t{h.biHeight} : h.biHeight;
  const size_t stride = static_cast<size_t>(h.biWidth) * kBytesPerPixel;
  const uint64_t image = uint64_t{stride} * static_cast<uint64_t>(dibHeight);
  if (image > UINT32_MAX || start >= dibHeight) return 0;
  h.biSizeImage = static_cast<DWORD>(image);
  const int64_t lines = std::min<int64_t>(cLines, dibHeight - start);
  if (!lpvBits) return static_cast<int>(lines);

  const PixelBuffer &pixels = *bitmap->pixels;
  const size_t copyBytes = std::min<size_t>(h.biWidth, pixels.Width()) * kBytesPerPixel;
  auto *out = static_cast<uint8_t *>(lpvBits);
  int copied = 0;
  for (int64_t i = 0; i < lines; ++i) {
    const int64_t scan = topDown ? start + lines - 1 - i : start + i;
    const int64_t y = dibHeight - 1 - scan;  // the bitmap row at this scan line
    uint8_t *row = out + static_cast<size_t>(i) * stride;
    std::memset(row, 0, stride);
    if (y >= pixels.Height()) continue;
    std::memcpy(row, pixels.Row(static_cast<int>(y)), copyBytes);
    ++copied;
  }
  return copied;
}

}  // extern "C"
