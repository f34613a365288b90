// Device contexts: creation, selection of objects, attributes and capabilities.
#include "gdi/DeviceContexts.h"

#include "gdi/SavedStates.h"
#include "kernel/HandleFaults.h"

#include <type_traits>
#include <utility>

namespace standin::gdi {

namespace {

// What GetDeviceCaps reports for every context: a full-HD true-colour screen at 96 dpi.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kScreenDpi = 96;

}  // namespace

// For a memory context the surface argument is ignored: the default bitmap's pixels replace it,
// which is why CreateCompatibleDC can pass null. Other kinds draw into the surface given and keep
// a null bitmap.
HDC CreateContext(DcKind kind, std::shared_ptr<PixelBuffer> surface) {
  auto object = NewObject<DeviceContext>();
  // The raw pointer outlives the move into the registry below. It may be used only once Register
  // has returned a handle, because on failure the object is already destroyed.
  DeviceContext *dc = object.get();
  // Registered first, so that a context that cannot be had holds no selections.
  HDC handle = static_cast<HDC>(Register(std::move(object)));
  if (!handle) return nullptr;
  dc->dcKind = kind;
  dc->surface = std::move(surface);
  if (kind == DcKind::Memory) {
    Select(dc->bitmap, DefaultBitmap());
    dc->surface = dc->bitmap->pixels;
  }
  // From here until DestroyContext the font, brush and pen slots are never null, so Reselect and
  // GetCurrentObject read their handles unchecked.
  Select(dc->font, static_cast<Font *>(StockObject(SYSTEM_FONT)));
  Select(dc->brush, static_cast<Brush *>(StockObject(WHITE_BRUSH)));
  Select(dc->pen, static_cast<Pen *>(StockObject(BLACK_PEN)));
  return handle;
}

void DestroyContext(DeviceContext *dc) {
  // Saved states hold selections of their own, so they go as well as the current ones. Unregister
  // must stay last, since it destroys dc.
  DropSavedStates(*dc);
  // The cast gives Select's template a typed null; a bare nullptr would not match the slot's type
  // in deduction.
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
  // Read before Select, which may destroy the old object if its deletion was waiting for this
  // context. The cast below relies on SelectObject having checked the kind.
  HGDIOBJ previous = slot->handle;
  Select(slot, static_cast<T *>(object));
  return previous;
}

HGDIOBJ SelectBitmap(DeviceContext &dc, Bitmap *bitmap) {
  if (dc.dcKind != DcKind::Memory) return nullptr;
  // This must come before the selection test: a bitmap already in this context has a count of at
  // least 1 and would otherwise be refused.
  if (bitmap == dc.bitmap) return bitmap->handle;
  if (bitmap->selections > 0 && !bitmap->stock) return nullptr;  // it belongs to another context
  HGDIOBJ previous = Reselect(dc.bitmap, bitmap);
  // The surface follows the selected bitmap, so later drawing lands in its pixels.
  dc.surface = bitmap->pixels;
  return previous;
}

// Every attribute setter: the previous value, or failure for a bad context or value.
template <class T>
T SetAttribute(HDC hdc, T DcState::*attribute, std::type_identity_t<T> value, bool valid,
               std::type_identity_t<T> failure) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || !valid) return failure;
  // T is deduced from the member pointer alone, so literals such as 0 convert to the attribute's
  // type.
  return std::exchange(dc->*attribute, value);
}

// Every attribute getter: the value, or failure for a bad context.
template <class T>
T GetAttribute(HDC hdc, T DcState::*attribute, std::type_identity_t<T> failure) {
  GdiLock lock;
  const DeviceContext *dc = Lookup<DeviceContext>(hdc);
  return dc ? dc->*attribute : failure;
}

// A context from GetDC draws into no bitmap of its own; it reports the default one, as GDI does.
HGDIOBJ CurrentBitmap(const DeviceContext &dc) { return (dc.bitmap ? dc.bitmap : DefaultBitmap())->handle; }

}  // namespace

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  GdiLock lock;
  // The reference context is only validated; nothing is taken from it, and null is accepted.
  if (hdc && !Lookup<DeviceContext>(hdc)) return nullptr;
  return CreateContext(DcKind::Memory, nullptr);
}

BOOL WINAPI DeleteDC(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) {
    // Any handle that is not a live context counts, null included, but only one that was once
    // handed out is reported.
    CountBadDelete();
    if (WasDeleted(hdc)) standin::ReportHandleFault("DeleteDC of the deleted context %p", hdc);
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
  // The untyped Lookup accepts any kind, and this switch is what makes each downcast valid.
  switch (object->kind) {
    case Kind::Bitmap: return SelectBitmap(*dc, static_cast<Bitmap *>(object));
    case Kind::Font: return Reselect(dc->font, object);
    case Kind::Brush: return Reselect(dc->brush, object);
    case Kind::Pen: return Reselect(dc->pen, object);
    case Kind::Region:
      // A region yields its region type as a small integer in the handle, not a previous object,
      // and takes no slot in the context.
      return reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(SetClipRegion(*dc, static_cast<Region *>(object))));
    case Kind::DC: break;
  }
  return nullptr;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  // Masking the top byte keeps stored colours apart from CLR_INVALID: 0x02123456 is stored as
  // 0x123456, and no result can equal 0xFFFFFFFF.
  return SetAttribute(hdc, &DcState::textColor, color & 0xFFFFFF, true, CLR_INVALID);
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  return SetAttribute(hdc, &DcState::bkColor, color & 0xFFFFFF, true, CLR_INVALID);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  // Zero can signal failure because neither accepted mode is zero.
  return SetAttribute(hdc, &DcState::bkMode, mode, mode == OPAQUE || mode == TRANSPARENT, 0);
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  return SetAttribute(hdc, &DcState::textAlign, align, true, GDI_ERROR);
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
  return SetAttribute(hdc, &DcState::polyFillMode, mode, mode == ALTERNATE || mode == WINDING, 0);
}

// HALFTONE is taken as COLORONCOLOR: shrinking keeps one pixel of each group, averaging none.
int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  // The range test relies on the stretch modes being consecutive, from BLACKONWHITE (1) to
  // HALFTONE (4).
  return SetAttribute(hdc, &DcState::stretchMode, mode, mode >= BLACKONWHITE && mode <= HALFTONE, 0);
}

int WINAPI GetStretchBltMode(HDC hdc) { return GetAttribute(hdc, &DcState::stretchMode, 0); }

COLORREF WINAPI GetTextColor(HDC hdc) { return GetAttribute(hdc, &DcState::textColor, CLR_INVALID); }

COLORREF WINAPI GetBkColor(HDC hdc) { return GetAttribute(hdc, &DcState::bkColor, CLR_INVALID); }

int WINAPI GetBkMode(HDC hdc) { return GetAttribute(hdc, &DcState::bkMode, 0); }

UINT WINAPI GetTextAlign(HDC hdc) { return GetAttribute(hdc, &DcState::textAlign, GDI_ERROR); }

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  GdiLock lock;
  const DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_BITMAP: return CurrentBitmap(*dc);
    case OBJ_FONT: return dc->font->handle;
    case OBJ_BRUSH: return dc->brush->handle;
    case OBJ_PEN: return dc->pen->handle;
    default: return nullptr;
  }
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
