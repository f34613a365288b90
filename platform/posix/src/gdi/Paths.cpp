// Path brackets and clipping: a closed path or a region becomes the context's clip.
#include "gdi/DeviceContexts.h"
#include "gdi/PolygonFill.h"
#include "gdi/Raster.h"

namespace standin::gdi {

namespace {

// A context with no surface measures 0 by 0, and FillContours then returns an empty mask for it.
int SurfaceWidth(const DeviceContext &dc) { return dc.surface ? dc.surface->Width() : 0; }
int SurfaceHeight(const DeviceContext &dc) { return dc.surface ? dc.surface->Height() : 0; }

// Drops the points gathered so far.
void RestartPath(DeviceContext &dc, PathState state) {
  dc.path.clear();
  dc.pathState = state;
}

// BeginPath and AbortPath alike: whatever path there was is gone.
BOOL RestartPathOf(HDC hdc, PathState state) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  RestartPath(*dc, state);
  return TRUE;
}

}  // namespace

// Replaces the clip instead of combining with it: a null region lifts clipping altogether, while
// an empty rectangle still installs a clip and is reported as NULLREGION.
int SetClipRegion(DeviceContext &dc, const Region *region) {
  if (!region) {
    dc.clip.Reset();
    return SIMPLEREGION;
  }
  dc.clip = ClipMask::FromRect(SurfaceWidth(dc), SurfaceHeight(dc), region->rc);
  return IsEmpty(region->rc) ? NULLREGION : SIMPLEREGION;
}

}  // namespace standin::gdi

using namespace standin::gdi;

extern "C" {

BOOL WINAPI BeginPath(HDC hdc) { return RestartPathOf(hdc, PathState::Open); }

BOOL WINAPI EndPath(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  // Only an open bracket can close, so a second EndPath in a row fails. The gathered points stay
  // in place for SelectClipPath.
  if (!dc || dc->pathState != PathState::Open) return FALSE;
  dc->pathState = PathState::Closed;
  return TRUE;
}

BOOL WINAPI AbortPath(HDC hdc) { return RestartPathOf(hdc, PathState::None); }

BOOL WINAPI SelectClipPath(HDC hdc, int mode) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || dc->pathState != PathState::Closed || mode < RGN_AND || mode > RGN_COPY) return FALSE;
  const int width = SurfaceWidth(*dc), height = SurfaceHeight(*dc);
  // The fill mode counts as it stands now, not as it stood when the points were added.
  ClipMask shape = ClipMask::FromShape(width, height, FillContours(dc->path, width, height, dc->polyFillMode));
  dc->clip.Combine(shape, mode);
  // A path serves for one clip only; the early return above leaves it untouched.
  RestartPath(*dc, PathState::None);
  return TRUE;
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  const Region *region = Lookup<Region>(hrgn);
  // A null handle asks for no clip, but a handle that is not a region has to fail here: passed on
  // as null, it would silently remove the clip.
  if (!dc || (hrgn && !region)) return ERROR;
  return SetClipRegion(*dc, region);
}

}  // extern "C"
