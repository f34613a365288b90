/*
 * Builds per-pixel clip masks and merges them. FromRect turns a rectangle into a byte mask and
 * passes it to FromShape, while Combine works out a new mask from the current clip and a shape,
 * plus one answer for the pixels beyond it. Both routes end in MeasureInside, whose rectangle lets
 * VisibleBounds narrow an area without scanning the mask again.
 */
#include "gdi/ClipMask.h"

#include <algorithm>

namespace standin::gdi {

namespace {

bool CombineBits(bool current, bool shape, int mode) {
  switch (mode) {
    case RGN_AND: return current && shape;
    case RGN_OR: return current || shape;
    case RGN_XOR: return current != shape;
    case RGN_DIFF: return current && !shape;
    default: return shape;  // RGN_COPY
  }
}

}  // namespace

ClipMask ClipMask::FromRect(int width, int height, const RECT &rc) {
  std::vector<uint8_t> inside(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
  const int left = std::clamp<int>(rc.left, 0, width), right = std::clamp<int>(rc.right, 0, width);
  const int top = std::clamp<int>(rc.top, 0, height), bottom = std::clamp<int>(rc.bottom, 0, height);
  for (int y = top; y < bottom; ++y) {
    // For an inverted rectangle, say left 8 and right 3, the larger of the two makes the range 8
    // .. 8, so nothing is filled.
    std::fill(inside.begin() + static_cast<ptrdiff_t>(y) * width + left,
              inside.begin() + static_cast<ptrdiff_t>(y) * width + std::max(left, right), 1);
  }
  return FromShape(width, height, std::move(inside));
}

ClipMask ClipMask::FromShape(int width, int height, std::vector<uint8_t> inside) {
  ClipMask mask;
  mask.m_bActive = true;
  mask.m_bOutsideVisible = false;
  mask.m_width = std::max(width, 0);
  mask.m_height = std::max(height, 0);
  mask.m_inside = std::move(inside);
  // A short vector is padded with outside pixels and a long one cut, so IsVisible can index every
  // pixel within width × height.
  mask.m_inside.resize(static_cast<size_t>(mask.m_width) * mask.m_height, 0);
  mask.MeasureInside();
  return mask;
}

void ClipMask::Combine(const ClipMask &shape, int mode) {
  ClipMask result;
  result.m_bActive = true;
  result.m_width = shape.m_width;
  result.m_height = shape.m_height;
  result.m_bOutsideVisible = CombineBits(IsOutsideVisible(), shape.m_bOutsideVisible, mode);
  // The old clip is read through IsVisible until the loop ends, so the result is built apart. With
  // no clip, RGN_DIFF leaves everything visible except the shape, beyond the mask too.
  result.m_inside.resize(shape.m_inside.size());
  for (int y = 0; y < result.m_height; ++y) {
    for (int x = 0; x < result.m_width; ++x) {
      const size_t i = static_cast<size_t>(y) * result.m_width + x;
      result.m_inside[i] = CombineBits(IsVisible(x, y), shape.m_inside[i] != 0, mode);
    }
  }
  result.MeasureInside();
  *this = std::move(result);
}

RECT ClipMask::VisibleBounds(const RECT &area) const {
  if (IsOutsideVisible()) return area;
  return RECT{std::max(area.left, m_rcInside.left), std::max(area.top, m_rcInside.top),
              std::min(area.right, m_rcInside.right), std::min(area.bottom, m_rcInside.bottom)};
}

void ClipMask::MeasureInside() {
  // Starts inverted, so a mask with no inside pixel keeps right at 0 and VisibleBounds yields an
  // empty rectangle.
  RECT rc{m_width, m_height, 0, 0};
  for (int y = 0; y < m_height; ++y) {
    const uint8_t *row = m_inside.data() + static_cast<size_t>(y) * m_width;
    for (int x = 0; x < m_width; ++x) {
      if (!row[x]) continue;
      rc.left = std::min<LONG>(rc.left, x), rc.right = std::max<LONG>(rc.right, x + 1);
      rc.top = std::min<LONG>(rc.top, y), rc.bottom = std::max<LONG>(rc.bottom, y + 1);
    }
  }
  m_rcInside = rc;
}

}  // namespace standin::gdi
