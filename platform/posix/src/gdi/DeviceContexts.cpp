// Device contexts: creation, selection of objects, attributes and capabilities.
#include "gdi/DeviceContexts.h"

namespace standin::gdi {

namespace {

// What GetDeviceCaps reports for every context: a full-HD true-colour screen at 96 dpi.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kScreenDpi = 96;

}  // namespace

HDC CreateContext(DcKind kind, std::shared_ptr<PixelBuffer> surface) {
  auto dc = std::make_unique<DeviceContext>();
  dc->dcKind = kind;
  dc->surface = std::move(surface);
  if (kind == DcKind::Memory) {
    Select(dc->bitmap, DefaultBitmap());
    dc->surface = dc->bitmap->pixels;
  }
  Select(dc->font, static_cast<Font *>(StockObject(SYSTEM_FONT)));
  Select(dc->brush, static_cast<Brush *>(StockObject(WHITE_BRUSH)));
  Select(dc->pen, static_cast<Pen *>(StockObject(BLACK_PEN)));
  return static_cast<HDC>(Register(std::move(dc)));
}

void DestroyContext(DeviceContext *dc) {
  Select(dc->bitmap, static_cast<Bitmap *>(nullptr));
  Select(dc->font, static_cast<Font *>(nullptr));
  Select(dc->brush, static_cast<Brush *>(nullptr));
  Select(dc->pen, static_cast<Pen *>(nullptr));
  Unregister(dc);
}

}  // namespace standin::gdi

using namespace standin::gdi;

namespace {

template <class T>
HGDIOBJ Reselect(T *&slot, Object *object) {
  HGDIOBJ previous = slot->handle;
  Select(slot, static_cast<T *>(object));
  return previous;
}

HGDIOBJ SelectBitmap(DeviceContext &dc, Bitmap *bitmap) {
  if (dc.dcKind != DcKind::Memory) return nullptr;
  if (bitmap == dc.bitmap) return bitmap->handle;
  if (bitmap->selections > 0 && !bitmap->stock) return nullptr;  // it belongs to another context
  HGDIOBJ previous = Reselect(dc.bitmap, bitmap);
  dc.surface = bitmap->pixels;
  return previous;
}

}  // namespace

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  GdiLock lock;
  if (hdc && !Lookup<DeviceContext>(hdc)) return nullptr;
  return CreateContext(DcKind::Memory, nullptr);
}

BOOL WINAPI DeleteDC(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) {
    CountBadDelete();
    return FALSE;
  }
  if (dc->dcKind != DcKind::Memory) return FALSE;  // a context from GetDC goes back by ReleaseDC
  DestroyContext(dc);
  return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  Object *object = Lookup(h);
  if (!dc || !object) return nullptr;
  switch (object->kind) {
    case Kind::Bitmap: return SelectBitmap(*dc, static_cast<Bitmap *>(object));
    case Kind::Font: return Reselect(dc->font, object);
    case Kind::Brush: return Reselect(dc->brush, object);
    case Kind::Pen: return Reselect(dc->pen, object);
    case Kind::Region:
      return reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(SetClipRegion(*dc, static_cast<Region *>(object))));
    case Kind::DC: break;
  }
  return nullptr;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF previous = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return previous;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF previous = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return previous;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
  int previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return GDI_ERROR;
  UINT previous = dc->textAlign;
  dc->textAlign = align;
  return previous;
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
  int previous = dc->polyFillMode;
  dc->polyFillMode = mode;
  return previous;
}

// HALFTONE is taken as COLORONCOLOR: shrinking keeps one pixel of each group, averaging none.
int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int previous = dc->stretchMode;
  dc->stretchMode = mode;
  return previous;
}

int WINAPI GetStretchBltMode(HDC hdc) {
  GdiLock lock;
  const DeviceContext *dc = Lookup<DeviceContext>(hdc);
  return dc ? dc->stretchMode : 0;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
  GdiLock lock;
  if (!Lookup<DeviceContext>(hdc)) return 0;
  switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZRES: return kScreenWidth;
    case VERTRES: return kScreenHeight;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return kScreenDpi;
    default: return 0;
  }
}

BOOL WINAPI GdiFlush(void) { return TRUE; }

}  // extern "C"
