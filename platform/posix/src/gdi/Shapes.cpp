// Filled shapes and single pixels. Shapes lie inside their box with the right and bottom edges
// excluded; the pen outlines inside the box, the brush fills what the outline encloses.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gdi/Raster.h"

using namespace standin::gdi;

namespace {

struct Box {
  int left, top, right, bottom;
};

Box Normalized(int left, int top, int right, int bottom) {
  left = ClampCoordinate(left), top = ClampCoordinate(top);
  right = ClampCoordinate(right), bottom = ClampCoordinate(bottom);
  return Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

struct EllipseShape {
  double cx, cy, rx, ry;
};

struct Span {
  int x0 = 0, x1 = 0;  // pixels x0 .. x1 - 1; empty when x0 >= x1
};

Span Intersect(const Span &a, const Span &b) { return Span{std::max(a.x0, b.x0), std::min(a.x1, b.x1)}; }

// The pixels of row y whose centres lie inside the ellipse.
Span RowSpan(const EllipseShape &e, int y) {
  if (e.rx <= 0 || e.ry <= 0) return Span{};
  const double dy = (y + 0.5 - e.cy) / e.ry;
  if (dy * dy > 1) return Span{};
  const double half = e.rx * std::sqrt(1 - dy * dy);
  return Span{static_cast<int>(std::ceil(e.cx - half - 0.5)), static_cast<int>(std::floor(e.cx + half - 0.5)) + 1};
}

int PenWidth(const DeviceContext &dc) { return dc.pen->hollow ? 0 : dc.pen->width; }

void AddPathPoint(standin::text::Contour &contour, double x, double y) {
  contour.push_back(standin::text::OutlinePoint{static_cast<int32_t>(std::lround(x * 64)),
                                                static_cast<int32_t>(std::lround(y * 64))});
}

void AddEllipseToPath(DeviceContext &dc, const EllipseShape &e) {
  constexpr int kSegments = 64;
  standin::text::Contour contour;
  for (int i = 0; i < kSegments; ++i) {
    const double angle = 2 * std::numbers::pi * i / kSegments;
    AddPathPoint(contour, e.cx + e.rx * std::cos(angle), e.cy + e.ry * std::sin(angle));
  }
  dc.path.push_back(std::move(contour));
}

void DrawEllipse(const DeviceContext &dc, const EllipseShape &outer) {
  const int pen = PenWidth(dc);
  const EllipseShape inner{outer.cx, outer.cy, outer.rx - pen, outer.ry - pen};
  const DrawTarget target = TargetOf(dc);
  const uint32_t ink = PixelFromColor(dc.pen->color), paint = PixelFromColor(dc.brush->color);
  const int top = static_cast<int>(outer.cy - outer.ry), bottom = static_cast<int>(outer.cy + outer.ry);
  for (int y = std::max<int>(top, target.bounds.top); y < std::min<int>(bottom, target.bounds.bottom); ++y) {
    const Span span = RowSpan(outer, y);
    if (span.x0 >= span.x1) continue;
    // Inside the outline: inside the inner ellipse, off the row's ends, and with both vertical
    // neighbours inside the shape, so that the outline stays closed.
    Span interior = span;
    if (pen > 0) {
      interior = Intersect(Intersect(RowSpan(inner, y), Span{span.x0 + 1, span.x1 - 1}),
                           Intersect(RowSpan(outer, y - 1), RowSpan(outer, y + 1)));
    }
    if (interior.x0 >= interior.x1) interior = Span{span.x1, span.x1};
    if (!dc.brush->hollow) FillSpan(target, y, interior.x0, interior.x1, paint);
    if (pen > 0) {
      FillSpan(target, y, span.x0, interior.x0, ink);
      FillSpan(target, y, interior.x1, span.x1, ink);
    }
  }
}

void DrawRectangle(const DeviceContext &dc, const Box &box) {
  const int pen = PenWidth(dc);
  const DrawTarget target = TargetOf(dc);
  const RECT inner{box.left + pen, box.top + pen, box.right - pen, box.bottom - pen};
  if (!dc.brush->hollow) FillRect(target, inner, PixelFromColor(dc.brush->color));
  if (pen == 0) return;
  const uint32_t ink = PixelFromColor(dc.pen->color);
  FillRect(target, RECT{box.left, box.top, box.right, std::min(inner.top, box.bottom)}, ink);
  FillRect(target, RECT{box.left, std::max(inner.bottom, box.top), box.right, box.bottom}, ink);
  FillRect(target, RECT{box.left, inner.top, std::min(inner.left, box.right), inner.bottom}, ink);
  FillRect(target, RECT{std::max(inner.right, box.left), inner.top, box.right, inner.bottom}, ink);
}

}  // namespace

extern "C" {

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  const Box box = Normalized(left, top, right, bottom);
  const EllipseShape shape{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0,
                           (box.right - box.left) / 2.0, (box.bottom - box.top) / 2.0};
  if (dc->pathState == PathState::Open) {
    AddEllipseToPath(*dc, shape);
  } else {
    DrawEllipse(*dc, shape);
  }
  return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  const Box box = Normalized(left, top, right, bottom);
  if (dc->pathState == PathState::Open) {
    standin::text::Contour contour;
    AddPathPoint(contour, box.left, box.top);
    AddPathPoint(contour, box.right, box.top);
    AddPathPoint(contour, box.right, box.bottom);
    AddPathPoint(contour, box.left, box.bottom);
    dc->path.push_back(std::move(contour));
  } else {
    DrawRectangle(*dc, box);
  }
  return TRUE;
}

int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hDC);
  const Brush *brush = Lookup<Brush>(hbr);
  if (!dc || !lprc || !brush) return 0;
  if (!brush->hollow) FillRect(TargetOf(*dc), *lprc, PixelFromColor(brush->color));
  return 1;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  GdiLock lock;
  const DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || !IsDrawable(TargetOf(*dc), x, y)) return CLR_INVALID;
  return ColorFromPixel(dc->surface->Row(y)[x]);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  GdiLock lock;
  const DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || !IsDrawable(TargetOf(*dc), x, y)) return CLR_INVALID;
  dc->surface->Row(y)[x] = PixelFromColor(color);
  return color & 0xFFFFFF;
}

}  // extern "C"
