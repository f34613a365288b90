/*
 * Converts a FreeType outline into polygons of straight segments, appended to the caller's list.
 * FT_Outline_Decompose walks the outline and calls the four free functions, which pass each step
 * to the Flattener behind the user pointer. Curves are sampled into points, and each point goes
 * through Add, which shifts it to the device origin, flips y and clamps it. A contour is closed
 * when the next one starts or when the walk is over, so the last one depends on the final Finish
 * call.
 */
#include "text/OutlineFlattener.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>

namespace standin::text {
namespace {

constexpr double kTolerance = 6.0;  // 26.6 units: most a segment may stray from its curve
// Bounds the work for huge curves: past a bend of 480000 (8 · 6 · 100²) the tolerance no longer
// holds.
constexpr int kMaxSegments = 100;

struct Point {
  double x, y;
};

Point ToPoint(const FT_Vector *v) { return Point{static_cast<double>(v->x), static_cast<double>(v->y)}; }

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// Segments for a curve whose second derivative is at most bend: the chord of a piece of
// parameter length 1/n strays by at most bend / (8 n²).
int SegmentsFor(double bend) {
  // A bend of 512 gives 512 / 48 = 10.7, root 3.3, so 4 segments; a straight run has bend 0 and
  // the clamp lifts it to 1.
  double n = std::ceil(std::sqrt(bend / (8.0 * kTolerance)));
  return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxSegments)));
}

class Flattener {
 public:
  Flattener(std::vector<Contour> &contours, int64_t originX, int64_t originY)
      : m_contours(contours), m_originX(originX), m_originY(originY) {}

  void MoveTo(Point p) {
    Finish();
    m_contours.emplace_back();
    m_open = true;
    Add(p);
  }

  void LineTo(Point p) { Add(p); }

  void ConicTo(Point c, Point p) {
    Point a = m_current;
    // A quadratic's second derivative is constant, 2(a − 2c + p), so its length is the exact bend.
    int n = SegmentsFor(2.0 * Length(a.x - 2 * c.x + p.x, a.y - 2 * c.y + p.y));
    for (int i = 1; i <= n; ++i) {
      double t = static_cast<double>(i) / n;
      double u = 1.0 - t;
      Add(Point{u * u * a.x + 2 * u * t * c.x + t * t * p.x, u * u * a.y + 2 * u * t * c.y + t * t * p.y});
    }
  }

  void CubicTo(Point c1, Point c2, Point p) {
    Point a = m_current;
    // A cubic's second derivative runs linearly between these two end values, so the longer one
    // bounds it.
    double bend = 6.0 * std::max(Length(a.x - 2 * c1.x + c2.x, a.y - 2 * c1.y + c2.y),
                                 Length(c1.x - 2 * c2.x + p.x, c1.y - 2 * c2.y + p.y));
    int n = SegmentsFor(bend);
    for (int i = 1; i <= n; ++i) {
      double t = static_cast<double>(i) / n;
      double u = 1.0 - t;
      double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
      Add(Point{b0 * a.x + b1 * c1.x + b2 * c2.x + b3 * p.x, b0 * a.y + b1 * c1.y + b2 * c2.y + b3 * p.y});
    }
  }

  // Closes the open contour: the repeated start point goes, a contour without area goes.
  void Finish() {
    // With no contour open, back() could be an earlier glyph's polygon, or the list could be
    // empty.
    if (!m_open) return;
    m_open = false;
    Contour &contour = m_contours.back();
    if (contour.size() > 1 && contour.back().x == contour.front().x && contour.back().y == contour.front().y)
      contour.pop_back();
    if (contour.size() < 3) m_contours.pop_back();
  }

 private:
  void Add(Point p) {
    // The next curve starts from this unrounded point; only the stored copy is rounded and
    // clamped.
    m_current = p;
    if (!m_open) return;
    m_contours.back().push_back(OutlinePoint{SaturateCoordinate(m_originX + std::llround(p.x)),
                                             SaturateCoordinate(m_originY - std::llround(p.y))});
  }

  std::vector<Contour> &m_contours;
  int64_t m_originX;
  int64_t m_originY;
  Point m_current{0, 0};
  bool m_open = false;
};

// Returns 0 because any other value would stop the decomposition.
int MoveTo(const FT_Vector *to, void *user) {
  static_cast<Flattener *>(user)->MoveTo(ToPoint(to));
  return 0;
}
int LineTo(const FT_Vector *to, void *user) {
  static_cast<Flattener *>(user)->LineTo(ToPoint(to));
  return 0;
}
int ConicTo(const FT_Vector *control, const FT_Vector *to, void *user) {
  static_cast<Flattener *>(user)->ConicTo(ToPoint(control), ToPoint(to));
  return 0;
}
int CubicTo(const FT_Vector *control1, const FT_Vector *control2, const FT_Vector *to, void *user) {
  static_cast<Flattener *>(user)->CubicTo(ToPoint(control1), ToPoint(control2), ToPoint(to));
  return 0;
}

}  // namespace

int32_t SaturateCoordinate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void FlattenOutline(const FT_Outline &outline, int64_t originX, int64_t originY,
                    std::vector<Contour> &contours) {
  Flattener flattener(contours, originX, originY);
  const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  FT_Outline copy = outline;  // FT_Outline_Decompose only reads it
  FT_Outline_Decompose(&copy, &funcs, &flattener);
  flattener.Finish();
}

}  // namespace standin::text
