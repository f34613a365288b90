#include "gdi/EllipseRaster.h"

#include <algorithm>
#include <cmath>

namespace standin::gdi {

EllipseRaster::EllipseRaster(const RECT &box)
    : m_box(box),
      m_cx((box.left + box.right - 1) / 2.0),
      m_cy((box.top + box.bottom - 1) / 2.0),
      m_a((static_cast<double>(box.right) - box.left - 1) / 2.0),
      m_b((static_cast<double>(box.bottom) - box.top - 1) / 2.0),
      m_frac((box.right - box.left) % 2 == 0 ? 0.5 : 0.0) {}

double EllipseRaster::Bound(double v) const {
  if (v <= 0) return m_a;
  if (v >= m_b) return -1;
  const double t = v / m_b;
  return m_a * std::sqrt(1 - t * t);
}

// Where the curve is steep each row holds the pixel nearest it.
double EllipseRaster::Steep(double dy) const { return m_frac + std::floor(Bound(dy) - m_frac + 0.5); }

// Where it is flat each column holds the pixel nearest it: the columns whose curve point rounds
// to this row or beyond reach out to here...
double EllipseRaster::FlatMax(double dy) const { return m_frac + std::floor(Bound(dy - 0.5) - m_frac); }

// ...and those rounding to this row itself begin here.
double EllipseRaster::FlatMin(double dy) const {
  return std::max(m_frac, m_frac + std::floor(Bound(dy + 0.5) - m_frac) + 1);
}

Span EllipseRaster::Shape(int y) const {
  if (y < m_box.top || y >= m_box.bottom || m_box.left >= m_box.right) return Span{};
  const double dy = std::fabs(y - m_cy);
  const double reach = std::max(Steep(dy), FlatMax(dy));
  return Span{static_cast<int>(std::lround(m_cx - reach)), static_cast<int>(std::lround(m_cx + reach)) + 1};
}

Span EllipseRaster::Interior(int y) const {
  if (y < m_box.top || y >= m_box.bottom || m_box.left >= m_box.right) return Span{};
  const double dy = std::fabs(y - m_cy);
  const double steep = Steep(dy), flatMin = FlatMin(dy);
  const double curve = flatMin <= FlatMax(dy) ? std::min(steep, flatMin) : steep;
  return Span{static_cast<int>(std::lround(m_cx - curve)) + 1, static_cast<int>(std::lround(m_cx + curve))};
}

}  // namespace standin::gdi
