/*
 * Carries out the pixel writes of the drawing calls on a DrawTarget. TargetOf builds one from a
 * context, Narrowed shrinks its bounds, and the fill and blend loops first cut their work down to
 * those bounds, then ask the clip about single pixels only when it is active.
 */
#include "gdi/Raster.h"

#include "text/CoverageBlend.h"

#include <algorithm>

namespace standin::gdi {

// Rectangles that do not overlap give left >= right or top >= bottom, which IsEmpty recognises and
// the loops below treat as nothing to do.
RECT Intersect(const RECT &a, const RECT &b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

RECT Normalized(const RECT &rc) {
  return RECT{std::min(rc.left, rc.right), std::min(rc.top, rc.bottom), std::max(rc.left, rc.right),
              std::max(rc.top, rc.bottom)};
}

bool IsEmpty(const RECT &rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }

// The target borrows the surface and clip by plain pointer, so it must not outlive the context or
// a change of its surface. Without a surface the bounds stay empty.
DrawTarget TargetOf(const DeviceContext &dc) {
  DrawTarget target;
  target.pixels = dc.surface.get();
  target.clip = &dc.clip;
  if (target.pixels) target.bounds = target.pixels->Bounds();
  return target;
}

DrawTarget Narrowed(const DrawTarget &target, const RECT &rc) {
  DrawTarget narrowed = target;
  narrowed.bounds = Intersect(target.bounds, rc);
  return narrowed;
}

// Bounds are tested before the clip. GetPixel and SetPixel rely on this check before they index
// the row directly.
bool IsDrawable(const DrawTarget &target, int x, int y) {
  return target.pixels && x >= target.bounds.left && x < target.bounds.right && y >= target.bounds.top &&
         y < target.bounds.bottom && target.clip->IsVisible(x, y);
}

void FillSpan(const DrawTarget &target, int y, int x0, int x1, uint32_t pixel) {
  if (!target.pixels || y < target.bounds.top || y >= target.bounds.bottom) return;
  x0 = std::max<int>(x0, target.bounds.left);
  x1 = std::min<int>(x1, target.bounds.right);
  if (x0 >= x1) return;
  uint32_t *row = target.pixels->Row(y);
  // With no active clip the whole span can be written at once instead of testing each pixel.
  if (!target.clip->IsActive()) {
    std::fill(row + x0, row + x1, pixel);
    return;
  }
  for (int x = x0; x < x1; ++x) {
    if (target.clip->IsVisible(x, y)) row[x] = pixel;
  }
}

void FillRect(const DrawTarget &target, const RECT &rc, uint32_t pixel) {
  const RECT r = Intersect(target.bounds, rc);
  for (int y = r.top; y < r.bottom; ++y) FillSpan(target, y, r.left, r.right, pixel);
}

void BlendCoverage(const DrawTarget &target, const text::CoverageMask &mask, uint32_t pixel) {
  if (!target.pixels || !mask.coverage) return;
  const RECT r = Intersect(target.bounds, RECT{mask.left, mask.top, mask.left + mask.width, mask.top + mask.height});
  const bool clipped = target.clip->IsActive();
  const int width = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t *const row = target.pixels->Row(y) + r.left;
    // Skips the part of the mask cut off above and to the left: with mask.left at -3 and r.left at
    // 0, reading starts at the mask's column 3.
    const uint8_t *const cov = mask.coverage + static_cast<ptrdiff_t>(y - mask.top) * mask.pitch + (r.left - mask.left);
    for (int x = 0; x < width; ++x) {
      // Most of a glyph's box is bare and most of its ink fully covered: neither needs the blend.
      const uint8_t coverage = cov[x];
      if (coverage < text::kLeastDrawnCoverage) continue;
      // Both row and cov are indexed from r.left, but the clip expects surface coordinates.
      if (clipped && !target.clip->IsVisible(r.left + x, y)) continue;
      row[x] = coverage >= text::kLeastFullCoverage
                   ? pixel
                   : text::BlendCoverageLevel(row[x], pixel, text::CoverageLevel(coverage));
    }
  }
}

}  // namespace standin::gdi
