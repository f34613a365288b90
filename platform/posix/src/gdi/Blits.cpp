// Block transfers between contexts (SRCCOPY): one-to-one row copies, and nearest-neighbour
// stretching that mirrors for negative extents.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/Raster.h"

using namespace standin::gdi;

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

void WriteRow(const DrawTarget &target, int y, int x0, const uint32_t *src, int count) {
  uint32_t *row = target.pixels->Row(y) + x0;
  if (!target.clip->IsActive()) {
    std::memmove(row, src, static_cast<size_t>(count) * 4);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (target.clip->IsVisible(x0 + i, y)) row[i] = src[i];
  }
}

void CopyBlock(const DrawTarget &target, int x, int y, int cx, int cy, const PixelBuffer &source, int sx, int sy) {
  // The source rectangle inside the source, then the destination inside the target, in 64 bits
  // so that no extreme coordinate overflows.
  int64_t left = x, top = y, right = int64_t{x} + cx, bottom = int64_t{y} + cy;
  const int64_t dx = int64_t{sx} - x, dy = int64_t{sy} - y;
  left = std::max({left, int64_t{target.bounds.left}, -dx});
  top = std::max({top, int64_t{target.bounds.top}, -dy});
  right = std::min({right, int64_t{target.bounds.right}, source.Width() - dx});
  bottom = std::min({bottom, int64_t{target.bounds.bottom}, source.Height() - dy});
  if (left >= right || top >= bottom) return;
  const int count = static_cast<int>(right - left);
  // Rows are taken through a copy when source and target share the surface and the clip
  // decides per pixel; otherwise memmove copes with the overlap and the row order does.
  const bool sameSurface = &source == target.pixels;
  std::vector<uint32_t> scratch(target.clip->IsActive() ? count : 0);
  auto copyRow = [&](int64_t row) {
    const uint32_t *src = source.Row(static_cast<int>(row + dy)) + (left + dx);
    if (!scratch.empty()) src = static_cast<const uint32_t *>(std::memcpy(scratch.data(), src, scratch.size() * 4));
    WriteRow(target, static_cast<int>(row), static_cast<int>(left), src, count);
  };
  if (sameSurface && dy < 0) {
    for (int64_t row = bottom - 1; row >= top; --row) copyRow(row);
  } else {
    for (int64_t row = top; row < bottom; ++row) copyRow(row);
  }
}

void StretchBlock(const DrawTarget &target, int x, int y, int w, int h, const PixelBuffer &source, int sx, int sy,
                  int sw, int sh) {
  const RECT dest = Intersect(target.bounds, RECT{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w),
                                                  std::max(y, y + h)});
  if (IsEmpty(dest)) return;
  // Each destination pixel takes the source pixel under its centre; -1 marks one off the source.
  auto sourceIndex = [](int64_t p, int64_t origin, int64_t extent, int64_t sourceOrigin, int64_t sourceExtent,
                        int64_t limit) {
    const int64_t s = sourceOrigin + FloorDiv((2 * (p - origin) + 1) * sourceExtent, 2 * extent);
    return s >= 0 && s < limit ? static_cast<int>(s) : -1;
  };
  std::vector<int> columns(dest.right - dest.left);
  for (int px = dest.left; px < dest.right; ++px) {
    columns[px - dest.left] = sourceIndex(px, x, w, sx, sw, source.Width());
  }
  // A snapshot keeps the source intact when it is also the target.
  std::vector<uint32_t> snapshot;
  const PixelBuffer *from = &source;
  auto sourceRow = [&](int row) -> const uint32_t * {
    return snapshot.empty() ? from->Row(row) : snapshot.data() + static_cast<size_t>(row) * source.Width();
  };
  if (&source == target.pixels) {
    snapshot.resize(static_cast<size_t>(source.Width()) * source.Height());
    for (int row = 0; row < source.Height(); ++row) {
      std::memcpy(snapshot.data() + static_cast<size_t>(row) * source.Width(), source.Row(row),
                  static_cast<size_t>(source.Width()) * 4);
    }
  }
  for (int py = dest.top; py < dest.bottom; ++py) {
    const int row = sourceIndex(py, y, h, sy, sh, source.Height());
    if (row < 0) continue;
    const uint32_t *src = sourceRow(row);
    uint32_t *out = target.pixels->Row(py);
    for (int px = dest.left; px < dest.right; ++px) {
      const int column = columns[px - dest.left];
      if (column >= 0 && target.clip->IsVisible(px, py)) out[px] = src[column];
    }
  }
}

}  // namespace

extern "C" {

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  GdiLock lock;
  x = ClampCoordinate(x), y = ClampCoordinate(y), cx = ClampCoordinate(cx), cy = ClampCoordinate(cy);
  x1 = ClampCoordinate(x1), y1 = ClampCoordinate(y1);
  const DeviceContext *dst = Lookup<DeviceContext>(hdc);
  const DeviceContext *src = Lookup<DeviceContext>(hdcSrc);
  if (!dst || !src || rop != SRCCOPY) return FALSE;
  if (cx > 0 && cy > 0 && dst->surface && src->surface) {
    CopyBlock(TargetOf(*dst), x, y, cx, cy, *src->surface, x1, y1);
  }
  return TRUE;
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop) {
  GdiLock lock;
  xDest = ClampCoordinate(xDest), yDest = ClampCoordinate(yDest);
  wDest = ClampCoordinate(wDest), hDest = ClampCoordinate(hDest);
  xSrc = ClampCoordinate(xSrc), ySrc = ClampCoordinate(ySrc);
  wSrc = ClampCoordinate(wSrc), hSrc = ClampCoordinate(hSrc);
  const DeviceContext *dst = Lookup<DeviceContext>(hdcDest);
  const DeviceContext *src = Lookup<DeviceContext>(hdcSrc);
  if (!dst || !src || rop != SRCCOPY || wSrc == 0 || hSrc == 0) return FALSE;
  if (wDest == 0 || hDest == 0 || !dst->surface || !src->surface) return TRUE;
  if (wDest == wSrc && hDest == hSrc && wDest > 0 && hDest > 0) {
    CopyBlock(TargetOf(*dst), xDest, yDest, wDest, hDest, *src->surface, xSrc, ySrc);
  } else {
    StretchBlock(TargetOf(*dst), xDest, yDest, wDest, hDest, *src->surface, xSrc, ySrc, wSrc, hSrc);
  }
  return TRUE;
}

}  // extern "C"
