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

// Which source pixels each destination pixel takes along one axis, as GDI picks them. Indices
// count from the origins; a negative extent runs from the origin backwards, the origin pixel
// included: the destination x + w + 1 .. x. Enlarging, destination pixel i takes the source
// pixel under its centre; shrinking, source pixel k goes to the destination pixel under its
// centre. A centre on an edge between two pixels takes the lower one.
enum class Pick { All, First, Last };  // of the source pixels shrinking gathers

struct AxisMap {
  int firstDest = 0;     // the destination pixel of entry 0
  std::vector<int> lo;   // per destination pixel: the source pixels lo .. hi - 1, cut to the source
  std::vector<int> hi;
};

AxisMap MapAxis(int origin, int extent, int sourceOrigin, int sourceExtent, int clipFrom, int clipTo,
                int sourceLimit, Pick pick) {
  AxisMap map;
  const int64_t size = extent < 0 ? -int64_t{extent} : extent;
  const int64_t sourceSize = sourceExtent < 0 ? -int64_t{sourceExtent} : sourceExtent;
  const int64_t from = std::max<int64_t>(extent > 0 ? origin : int64_t{origin} + extent + 1, clipFrom);
  const int64_t to = std::min<int64_t>(extent > 0 ? int64_t{origin} + extent : int64_t{origin} + 1, clipTo);
  const int step = sourceExtent > 0 ? 1 : -1;
  map.firstDest = static_cast<int>(from);
  // The first source pixel that goes to destination pixel i when shrinking.
  auto groupStart = [&](int64_t i) { return i == 0 ? 0 : (2 * sourceSize * i - size) / (2 * size) + 1; };
  for (int64_t p = from; p < to; ++p) {
    const int64_t i = extent > 0 ? p - origin : origin - p;
    int64_t k0, k1;
    if (size >= sourceSize) {
      k0 = ((2 * i + 1) * sourceSize - 1) / (2 * size);
      k1 = k0 + 1;
    } else {
      k0 = groupStart(i);
      k1 = groupStart(i + 1);
      if (pick == Pick::First) k1 = k0 + 1;
      if (pick == Pick::Last) k0 = k1 - 1;
    }
    const int64_t a = sourceOrigin + step * k0, b = sourceOrigin + step * (k1 - 1);
    map.lo.push_back(static_cast<int>(std::clamp<int64_t>(std::min(a, b), 0, sourceLimit)));
    map.hi.push_back(static_cast<int>(std::clamp<int64_t>(std::max(a, b) + 1, 0, sourceLimit)));
  }
  return map;
}

// BLACKONWHITE and WHITEONBLACK merge the pixels shrinking gathers, keeping the darker bits
// (AND) or the lighter (OR); the other modes keep one of them, the last across and the first
// down. Pixels beyond the source take no part. Neighbouring destination columns that take the
// same source columns share one merged value, and rows that take the same source rows one
// merged row, so a call costs the source pixels it reads plus the destination pixels it writes.
void StretchBlock(const DrawTarget &target, int x, int y, int w, int h, const PixelBuffer &source, int sx, int sy,
                  int sw, int sh, int mode) {
  const bool merge = mode == BLACKONWHITE || mode == WHITEONBLACK;
  const AxisMap columns = MapAxis(x, w, sx, sw, target.bounds.left, target.bounds.right, source.Width(),
                                  merge ? Pick::All : Pick::Last);
  const AxisMap rows = MapAxis(y, h, sy, sh, target.bounds.top, target.bounds.bottom, source.Height(),
                               merge ? Pick::All : Pick::First);
  if (columns.lo.empty() || rows.lo.empty()) return;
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
  std::vector<size_t> spanOf(columns.lo.size());  // per destination column: its run
  std::vector<size_t> spanColumn;                 // per run: its first destination column
  for (size_t i = 0; i < columns.lo.size(); ++i) {
    if (i == 0 || columns.lo[i] != columns.lo[i - 1] || columns.hi[i] != columns.hi[i - 1]) spanColumn.push_back(i);
    spanOf[i] = spanColumn.size() - 1;
  }
  std::vector<uint32_t> value(spanColumn.size());
  std::vector<char> any(spanColumn.size());
  int64_t visited = 0;
  for (size_t j = 0; j < rows.lo.size(); ++j) {
    if (j == 0 || rows.lo[j] != rows.lo[j - 1] || rows.hi[j] != rows.hi[j - 1]) {
      std::fill(any.begin(), any.end(), 0);
      for (int sr = rows.lo[j]; sr < rows.hi[j]; ++sr) {
        const uint32_t *src = sourceRow(sr);
        for (size_t u = 0; u < spanColumn.size(); ++u) {
          const size_t c = spanColumn[u];
          visited += columns.hi[c] - columns.lo[c];
          for (int sc = columns.lo[c]; sc < columns.hi[c]; ++sc) {
            value[u] = !any[u] ? src[sc] : mode == WHITEONBLACK ? value[u] | src[sc] : value[u] & src[sc];
            any[u] = 1;
          }
        }
      }
    }
    const int py = rows.firstDest + static_cast<int>(j);
    uint32_t *out = target.pixels->Row(py);
    for (size_t i = 0; i < columns.lo.size(); ++i) {
      const int px = columns.firstDest + static_cast<int>(i);
      if (any[spanOf[i]] && target.clip->IsVisible(px, py)) out[px] = value[spanOf[i]];
    }
    visited += static_cast<int64_t>(columns.lo.size());
  }
  CountStretchPixels(visited);
}

}  // namespace

extern "C" {

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  GdiLock lock;
  CountBitBlt();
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
