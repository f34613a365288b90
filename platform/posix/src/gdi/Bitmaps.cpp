// Device-dependent bitmaps and 32-bit DIB sections; every bitmap is 32 bits per pixel.
#include "gdi/Bitmaps.h"

namespace standin::gdi {

HBITMAP RegisterBitmap(std::shared_ptr<PixelBuffer> pixels, bool dibSection) {
  auto bitmap = NewObject<Bitmap>();
  if (!bitmap) return nullptr;
  bitmap->pixels = std::move(pixels);
  bitmap->dibSection = dibSection;
  return static_cast<HBITMAP>(Register(std::move(bitmap)));
}

}  // namespace standin::gdi

using namespace standin::gdi;

namespace {

// The channel masks of the only BI_BITFIELDS layout accepted: the same as BI_RGB's.
constexpr DWORD kRedMask = 0xFF0000, kGreenMask = 0x00FF00, kBlueMask = 0x0000FF;

bool IsSupportedDib(const BITMAPINFO &bmi) {
  const BITMAPINFOHEADER &h = bmi.bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN ||
      h.biPlanes != 1 || h.biBitCount != 32) {
    return false;
  }
  if (h.biCompression == BI_RGB) return true;
  if (h.biCompression != BI_BITFIELDS) return false;
  // The masks follow the header: three DWORDs where a palette would start.
  const auto *masks = reinterpret_cast<const DWORD *>(reinterpret_cast<const BYTE *>(&bmi) + h.biSize);
  return masks[0] == kRedMask && masks[1] == kGreenMask && masks[2] == kBlueMask;
}

}  // namespace

extern "C" {

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  GdiLock lock;
  if (!Lookup<DeviceContext>(hdc) || cx < 0 || cy < 0) return nullptr;
  if (cx == 0 || cy == 0) return static_cast<HBITMAP>(DefaultBitmap()->handle);
  std::shared_ptr<PixelBuffer> pixels = PixelBuffer::Create(cx, cy, false);
  return pixels ? RegisterBitmap(std::move(pixels), false) : nullptr;
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *pbmi, UINT usage, VOID **ppvBits, HANDLE hSection,
                                DWORD offset) {
  GdiLock lock;
  (void)offset;  // only meaningful with a file mapping, which is refused
  if (ppvBits) *ppvBits = nullptr;
  if ((hdc && !Lookup<DeviceContext>(hdc)) || !pbmi || usage != DIB_RGB_COLORS || hSection ||
      !IsSupportedDib(*pbmi)) {
    return nullptr;
  }
  const BITMAPINFOHEADER &h = pbmi->bmiHeader;
  const bool bottomUp = h.biHeight > 0;
  std::shared_ptr<PixelBuffer> pixels = PixelBuffer::Create(h.biWidth, bottomUp ? h.biHeight : -h.biHeight, bottomUp);
  if (!pixels) return nullptr;
  void *bits = pixels->Bits();
  HBITMAP bitmap = RegisterBitmap(std::move(pixels), true);
  if (ppvBits) *ppvBits = bits;
  return bitmap;
}

}  // extern "C"
