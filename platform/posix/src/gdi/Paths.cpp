// Path brackets and clipping: a closed path or a region becomes the context's clip.
#include "gdi/DeviceContexts.h"
#include "gdi/PolygonFill.h"
#include "gdi/Raster.h"

namespace standin::gdi {

int SetClipRegion(DeviceContext &dc, const Region *region) {
  if (!region) {
    dc.clip.Reset();
    return SIMPLEREGION;
  }
  const int width = dc.surface ? dc.surface->Width() : 0, height = dc.surface ? dc.surface->Height() : 0;
  dc.clip = ClipMask::FromRect(width, height, region->rc);
  return IsEmpty(region->rc) ? NULLREGION : SIMPLEREGION;
}

}  // namespace standin::gdi

using namespace standin::gdi;

extern "C" {

BOOL WINAPI BeginPath(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  dc->path.clear();
  dc->pathState = PathState::Open;
  return TRUE;
}

BOOL WINAPI EndPath(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || dc->pathState != PathState::Open) return FALSE;
  dc->pathState = PathState::Closed;
  return TRUE;
}

BOOL WINAPI AbortPath(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  dc->path.clear();
  dc->pathState = PathState::None;
  return TRUE;
}

BOOL WINAPI SelectClipPath(HDC hdc, int mode) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || dc->pathState != PathState::Closed || mode < RGN_AND || mode > RGN_COPY) return FALSE;
  const int width = dc->surface ? dc->surface->Width() : 0, height = dc->surface ? dc->surface->Height() : 0;
  ClipMask shape = ClipMask::FromShape(width, height, FillContours(dc->path, width, height, dc->polyFillMode));
  dc->clip.Combine(shape, mode);
  dc->path.clear();
  dc->pathState = PathState::None;
  return TRUE;
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  const Region *region = Lookup<Region>(hrgn);
  if (!dc || (hrgn && !region)) return ERROR;
  return SetClipRegion(*dc, region);
}

}  // extern "C"
