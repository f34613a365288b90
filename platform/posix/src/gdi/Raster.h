// Pixel loops shared by the drawing calls. A target is a surface, the context's clip and a
// rectangle inside the surface that the call may touch; every write goes through it.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "gdi/GdiObjects.h"

namespace standin::gdi {

// Coordinates are pinned to ±2^24 on entry: far outside any surface, and far from overflowing
// the sums and products of the drawing code or 26.6 path coordinates.
inline constexpr int kCoordinateLimit = 1 << 24;
inline int ClampCoordinate(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

struct DrawTarget {
  PixelBuffer *pixels = nullptr;  // null: nothing is drawn
  const ClipMask *clip = nullptr;
  RECT bounds{};                  // inside the surface
};

RECT Intersect(const RECT &a, const RECT &b);
// Left above right and top above bottom.
RECT Normalized(const RECT &rc);
bool IsEmpty(const RECT &rc);

DrawTarget TargetOf(const DeviceContext &dc);
// The same target, limited further to rc.
DrawTarget Narrowed(const DrawTarget &target, const RECT &rc);

// Pixels x0 .. x1 - 1 of row y.
void FillSpan(const DrawTarget &target, int y, int x0, int x1, uint32_t pixel);
void FillRect(const DrawTarget &target, const RECT &rc, uint32_t pixel);
// Lays pixel over the target with the mask's coverage, as text is drawn.
void BlendCoverage(const DrawTarget &target, const text::CoverageMask &mask, uint32_t pixel);
bool IsDrawable(const DrawTarget &target, int x, int y);

}  // namespace standin::gdi
