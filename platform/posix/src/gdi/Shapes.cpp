// Filled shapes and single pixels. Shapes lie inside their box with the right and bottom edges
// excluded; the pen outlines inside the box, the brush fills what the outline encloses. Wide
// pens stay inside the box too (as PS_INSIDEFRAME would).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gdi/EllipseRaster.h"
#include "gdi/Raster.h"

using namespace standin::gdi;

namespace {

RECT Box(int left, int top, int right, int bottom) {
  return Normalized(RECT{ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(right), ClampCoordinate(bottom)});
}

int PenWidth(const DeviceContext &dc) { return dc.pen->hollow ? 0 : dc.pen->width; }

void AddPathPoint(standin::text::Contour &contour, double x, double y) {
  contour.push_back(standin::text::OutlinePoint{static_cast<int32_t>(std::lround(x * 64)),
                                                static_cast<int32_t>(std::lround(y * 64))});
}

// In a path a figure ends one pixel short of its box's right and bottom edges, as on GDI: as a
// clip, the rectangle (l, t, r, b) keeps the pixels l .. r - 2 and t .. b - 2.
void AddEllipseToPath(DeviceContext &dc, const RECT &box) {
  constexpr int kSegments = 64;
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = (box.right - box.left - 1) / 2.0, ry = (box.bottom - box.top - 1) / 2.0;
  standin::text::Contour contour;
  for (int i = 0; i < kSegments; ++i) {
    const double angle = 2 * std::numbers::pi * i / kSegments;
    AddPathPoint(contour, cx + rx * std::cos(angle), cy + ry * std::sin(angle));
  }
  dc.path.push_back(std::move(contour));
}

void AddRectangleToPath(DeviceContext &dc, const RECT &box) {
  standin::text::Contour contour;
  AddPathPoint(contour, box.left, box.top);
  AddPathPoint(contour, box.right - 1, box.top);
  AddPathPoint(contour, box.right - 1, box.bottom - 1);
  AddPathPoint(contour, box.left, box.bottom - 1);
  dc.path.push_back(std::move(contour));
}

// The pen draws the outer pen-width pixels of the shape; the brush fills what they enclose.
void DrawEllipse(const DeviceContext &dc, const RECT &box) {
  const int pen = PenWidth(dc);
  const EllipseRaster outer(box);
  const EllipseRaster inner(RECT{box.left + pen - 1, box.top + pen - 1, box.right - pen + 1, box.bottom - pen + 1});
  const DrawTarget target = TargetOf(dc);
  const uint32_t ink = PixelFromColor(dc.pen->color), paint = PixelFromColor(dc.brush->color);
  for (int y = std::max(box.top, target.bounds.top); y < std::min(box.bottom, target.bounds.bottom); ++y) {
    const Span shape = outer.Shape(y);
    Span fill = shape;
    if (pen > 0) {
      fill = inner.Interior(y);
      if (fill.x0 >= fill.x1) fill = Span{shape.x1, shape.x1};
      FillSpan(target, y, shape.x0, fill.x0, ink);
      FillSpan(target, y, fill.x1, shape.x1, ink);
    }
    if (!dc.brush->hollow) FillSpan(target, y, fill.x0, fill.x1, paint);
  }
}

void DrawRectangle(const DeviceContext &dc, const RECT &box) {
  const int pen = PenWidth(dc);
  const DrawTarget target = TargetOf(dc);
  if (pen == 0) {
    // Without an outline the fill stops one pixel short of the right and bottom edges.
    const RECT fill{box.left, box.top, box.right - 1, box.bottom - 1};
    if (!dc.brush->hollow) FillRect(target, fill, PixelFromColor(dc.brush->color));
    return;
  }
  const RECT inner{box.left + pen, box.top + pen, box.right - pen, box.bottom - pen};
  if (!dc.brush->hollow) FillRect(target, inner, PixelFromColor(dc.brush->color));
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
  const RECT box = Box(left, top, right, bottom);
  if (dc->pathState == PathState::Open) {
    AddEllipseToPath(*dc, box);
  } else {
    DrawEllipse(*dc, box);
  }
  return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  const RECT box = Box(left, top, right, bottom);
  if (dc->pathState == PathState::Open) {
    AddRectangleToPath(*dc, box);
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
