/*
 * Turns closed contours into a byte mask, one scanline at a time. The contours become
 * downward-ordered edges that remember their original direction; each row then collects the edges
 * its centre line crosses, sorts the crossings by x and fills the stretches between neighbours
 * that the fill mode counts as inside.
 */
#include "gdi/PolygonFill.h"

#include <algorithm>
#include <cmath>

namespace standin::gdi {

namespace {

struct Edge {
  double x0, y0, x1, y1;  // pixels, y0 < y1
  int winding;            // +1 downwards, -1 upwards
};

struct Crossing {
  double x;
  int winding;
};

std::vector<Edge> EdgesOf(const std::vector<text::Contour> &contours) {
  std::vector<Edge> edges;
  for (const text::Contour &contour : contours) {
    const size_t n = contour.size();
    for (size_t i = 0; i < n; ++i) {
      const text::OutlinePoint &a = contour[i];
      const text::OutlinePoint &b = contour[(i + 1) % n];  // each contour closes on its first point
      // A horizontal edge bounds no row, and its zero height would be a division by zero in the
      // crossing formula.
      if (a.y == b.y) continue;
      const bool down = a.y < b.y;
      const text::OutlinePoint &top = down ? a : b, &bottom = down ? b : a;
      edges.push_back(Edge{top.x / 64.0, top.y / 64.0, bottom.x / 64.0, bottom.y / 64.0, down ? 1 : -1});
    }
  }
  return edges;
}

// Between two nested squares drawn the same way round, the inner area has winding 2 and count 2:
// inside for WINDING, outside for any other mode.
bool IsInside(int winding, int count, int fillMode) {
  return fillMode == WINDING ? winding != 0 : (count & 1) != 0;
}

}  // namespace

std::vector<uint8_t> FillContours(const std::vector<text::Contour> &contours, int width, int height,
                                  int fillMode) {
  std::vector<uint8_t> mask(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
  const std::vector<Edge> edges = EdgesOf(contours);
  if (edges.empty() || mask.empty()) return mask;
  double top = edges.front().y0, bottom = edges.front().y1;
  for (const Edge &e : edges) {
    top = std::min(top, e.y0);
    bottom = std::max(bottom, e.y1);
  }
  // Rows above or below all edges are skipped, and the range is held to the mask so that row
  // pointers stay within it.
  const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(height - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<Crossing> crossings;
  for (int y = firstRow; y <= lastRow; ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (const Edge &e : edges) {
      if (yc < e.y0 || yc >= e.y1) continue;  // half-open, so a shared vertex counts once
      // An edge from (0, 0) to (4, 8) is crossed by row 2, centre 2.5, at x = 1.25.
      crossings.push_back(Crossing{e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.winding});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
    uint8_t *row = mask.data() + static_cast<size_t>(y) * width;
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].winding;
      if (!IsInside(winding, static_cast<int>(i + 1), fillMode)) continue;
      // Pixels whose centre x + 0.5 lies in [left crossing, right crossing).
      const double from = std::ceil(crossings[i].x - 0.5), to = std::ceil(crossings[i + 1].x - 0.5);
      // Clamped while still a double, so the conversion to int cannot overflow. Crossings at 1.25
      // and 3.5 give 1 and 3, which fills pixels 1 and 2.
      const int x0 = static_cast<int>(std::clamp(from, 0.0, static_cast<double>(width)));
      const int x1 = static_cast<int>(std::clamp(to, 0.0, static_cast<double>(width)));
      if (x0 < x1) std::fill(row + x0, row + x1, 1);
    }
  }
  return mask;
}

}  // namespace standin::gdi
