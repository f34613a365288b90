// Block transfers between contexts (SRCCOPY): one-to-one row copies, and stretching by the
// nearest pixel that merges pixels by the stretch mode when shrinking and mirrors for negative
// extents.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/Raster.h"

using namespace standin::gdi;

namespace {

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
  std::vector<uint32_t> scratch(sameSurface && target.clip->IsActive() ? count : 0);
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

// The source pixels behind each destination pixel along one axis. A negative extent runs from
// the origin backwards, the origin pixel included: the destination x + w + 1 .. x.
struct AxisMap {
  int firstDest = 0;        // the destination pixel of entry 0
  std::vector<int> first;   // per destination pixel: its first source pixel
  std::vector<int> count;   // and how many source pixels, stepping by step
  int step = 1;
};

AxisMap MapAxis(int origin, int extent, int sourceOrigin, int sourceExtent, int clipFrom, int clipTo, bool combine) {
  AxisMap map;
  const int64_t size = extent < 0 ? -int64_t{extent} : extent;
  const int64_t sourceSize = sourceExtent < 0 ? -int64_t{sourceExtent} : sourceExtent;
  const int64_t from = std::max<int64_t>(extent > 0 ? origin : int64_t{origin} + extent + 1, clipFrom);
  const int64_t to = std::min<int64_t>(extent > 0 ? int64_t{origin} + extent : int64_t{origin} + 1, clipTo);
  map.firstDest = static_cast<int>(from);
  map.step = sourceExtent > 0 ? 1 : -1;
  for (int64_t p = from; p < to; ++p) {
    const int64_t i = extent > 0 ? p - origin : origin - p;  // counted from the origin
    int64_t k0, k1;
    if (combine && size < sourceSize) {
      // Shrinking: every source pixel falls on exactly one destination pixel.
      k0 = (i * sourceSize + size - 1) / size;
      k1 = ((i + 1) * sourceSize + size - 1) / size;
    } else {
      k0 = (2 * i + 1) * sourceSize / (2 * size);  // the source pixel under the centre
      k1 = k0 + 1;
    }
    map.first.push_back(static_cast<int>(sourceOrigin + map.step * k0));
    map.count.push_back(static_cast<int>(k1 - k0));
  }
  return map;
}

void StretchBlock(const DrawTarget &target, int x, int y, int w, int h, const PixelBuffer &source, int sx, int sy,
                  int sw, int sh, int mode) {
  const bool combine = mode == BLACKONWHITE || mode == WHITEONBLACK;
  const AxisMap columns = MapAxis(x, w, sx, sw, target.bounds.left, target.bounds.right, combine);
  const AxisMap rows = MapAxis(y, h, sy, sh, target.bounds.top, target.bounds.bottom, combine);
  if (columns.first.empty() || rows.first.empty()) return;
  // A snapshot keeps the source intact when it is also the target.
  std::vector<uint32_t> snapshot;
  if (&source == target.pixels) {
    snapshot.resize(static_cast<size_t>(source.Width()) * source.Height());
    for (int row = 0; row < source.Height(); ++row) {
      std::memcpy(snapshot.data() + static_cast<size_t>(row) * source.Width(), source.Row(row),
                  static_cast<size_t>(source.Width()) * 4);
    }
  }
  auto sourceRow = [&](int row) -> const uint32_t * {
    return snapshot.empty() ? source.Row(row) : snapshot.data() + static_cast<size_t>(row) * source.Width();
  };
  for (size_t j = 0; j < rows.first.size(); ++j) {
    const int py = rows.firstDest + static_cast<int>(j);
    uint32_t *out = target.pixels->Row(py);
    for (size_t i = 0; i < columns.first.size(); ++i) {
      const int px = columns.firstDest + static_cast<int>(i);
      if (!target.clip->IsVisible(px, py)) continue;
      // BLACKONWHITE keeps the darker bits of the pixels it merges (AND), WHITEONBLACK the
      // lighter (OR); pixels beyond the source take no part.
      bool any = false;
      uint32_t value = 0;
      for (int r = 0, sr = rows.first[j]; r < rows.count[j]; ++r, sr += rows.step) {
        if (sr < 0 || sr >= source.Height()) continue;
        const uint32_t *src = sourceRow(sr);
        for (int c = 0, sc = columns.first[i]; c < columns.count[i]; ++c, sc += columns.step) {
          if (sc < 0 || sc >= source.Width()) continue;
          value = !any ? src[sc] : mode == WHITEONBLACK ? value | src[sc] : value & src[sc];
          any = true;
        }
      }
      if (any) out[px] = value;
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
    StretchBlock(TargetOf(*dst), xDest, yDest, wDest, hDest, *src->surface, xSrc, ySrc, wSrc, hSrc,
                 dst->stretchMode);
  }
  return TRUE;
}

}  // extern "C"
