// The pixels of an ellipse as GDI sets them: the curve runs through the centres of the box's
// outermost pixels, and each of its pixels is the one nearest the curve, stepping by columns
// where the curve is flat and by rows where it is steep, so that the outline is one pixel thin.
#pragma once
#include <windows.h>

namespace standin::gdi {

struct Span {
  int x0 = 0, x1 = 0;  // pixels x0 .. x1 - 1; empty when x0 >= x1
};

class EllipseRaster {
 public:
  // box: right and bottom excluded, already normalized.
  explicit EllipseRaster(const RECT &box);

  // Row y's pixels inside the curve, the curve's own included (empty outside the box).
  Span Shape(int y) const;
  // Row y's pixels strictly inside the one-pixel curve.
  Span Interior(int y) const;

 private:
  // Horizontal offset of the curve from the centre at vertical offset v; -1 beyond the curve.
  double Bound(double v) const;
  double Steep(double dy) const;
  double FlatMax(double dy) const;
  double FlatMin(double dy) const;

  RECT m_box;
  double m_cx, m_cy;  // centre in pixel indices
  double m_a, m_b;    // semi-axes in pixels
  double m_frac;      // offsets from the centre are whole (odd width) or half pixels (even width)
};

}  // namespace standin::gdi
