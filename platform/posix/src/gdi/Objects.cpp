// Drawing objects: stock objects, brushes, pens, fonts, rectangular regions; deleting and
// describing any object.
#include <algorithm>
#include <cstring>

#include "gdi/GdiObjects.h"
#include "kernel/HandleFaults.h"

using namespace standin::gdi;

namespace {

// Creates, deletes and describes drawing objects through the registry. Each call takes a GdiLock
// first, since the registry functions do not lock for themselves. The creators fill in a new
// object completely before Register publishes its handle, and return null if either allocation or
// registration fails. DeleteObject either destroys an object at once or marks it pending, in which
// case Deselect finishes the job.
constexpr int kPenStyleMask = 0x0F;

}  // namespace

extern "C" {

HGDIOBJ WINAPI GetStockObject(int i) {
  GdiLock lock;
  Object *object = StockObject(i);
  return object ? object->handle : nullptr;
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  GdiLock lock;
  Object *object = Lookup(ho);
  if (!object) {
    // Null and never issued handles count as bad deletes too, but only a handle that once named an
    // object is reported as a fault.
    CountBadDelete();
    if (WasDeleted(ho)) standin::ReportHandleFault("DeleteObject of the deleted object %p", ho);
    return FALSE;
  }
  // Deleting a stock object succeeds without effect, and comes before the selection check so that
  // a selected one is not reported.
  if (object->stock) return TRUE;
  if (object->kind != Kind::DC && object->selections > 0) {
    standin::ReportHandleFault("DeleteObject of %p, still selected into a context", ho);
  }
  // A context goes by DeleteDC, and a bitmap cannot go while a context draws into it. A font,
  // brush or pen deleted while selected goes when it is deselected; its handle is dead at once.
  if (object->kind == Kind::DC || (object->kind == Kind::Bitmap && object->selections > 0)) return FALSE;
  if (object->selections > 0) {
    // Lookup refuses the handle from now on, while contexts keep a valid pointer until Deselect
    // drops the last selection.
    object->deletePending = true;
  } else {
    Unregister(object);
  }
  return TRUE;
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  GdiLock lock;
  auto brush = NewObject<Brush>();
  if (!brush) return nullptr;
  // Keeps the three colour bytes and drops the top one: 0x02FF0000 becomes 0x00FF0000.
  brush->color = color & 0xFFFFFF;
  return static_cast<HBRUSH>(Register(std::move(brush)));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  GdiLock lock;
  const int style = iStyle & kPenStyleMask;
  // The mask leaves 0 to 15, and values above PS_INSIDEFRAME name no style accepted here: 0x0107
  // masks to 7 and fails.
  if (style > PS_INSIDEFRAME) return nullptr;
  auto pen = NewObject<Pen>();
  if (!pen) return nullptr;
  // Only PS_NULL leaves a trace in the pen; the other accepted styles are stored alike.
  pen->hollow = style == PS_NULL;
  pen->width = cWidth > 1 ? cWidth : 1;  // width 0 is one pixel whatever the mapping
  pen->color = color & 0xFFFFFF;
  return static_cast<HPEN>(Register(std::move(pen)));
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA *lplf) {
  GdiLock lock;
  // Counted before the checks, so failed calls are included.
  CountCreateFont();
  if (!lplf) return nullptr;
  auto font = NewObject<Font>();
  if (!font) return nullptr;
  font->lf = *lplf;
  return static_cast<HFONT>(Register(std::move(font)));
}

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  GdiLock lock;
  auto region = NewObject<Region>();
  if (!region) return nullptr;
  // Corners may come in any order: (10, 20, 4, 8) is stored as (4, 8, 10, 20).
  region->rc = RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return static_cast<HRGN>(Register(std::move(region)));
}

// Returns the bytes written, or the size needed when pv is null. A bitmap needs room for the whole
// BITMAP, whereas a font's LOGFONTA is cut to c bytes. Other kinds yield 0.
int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  GdiLock lock;
  Object *object = Lookup(h);
  if (!object) return 0;
  if (object->kind == Kind::Bitmap) {
    if (!pv) return sizeof(BITMAP);
    if (c < static_cast<int>(sizeof(BITMAP))) return 0;
    const auto *bitmap = static_cast<Bitmap *>(object);
    BITMAP bm{};
    bm.bmWidth = bitmap->pixels->Width();
    bm.bmHeight = bitmap->pixels->Height();
    // Four bytes a pixel with no padding, so a width of 3 gives 12.
    bm.bmWidthBytes = bm.bmWidth * 4;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    bm.bmBits = bitmap->dibSection ? bitmap->pixels->Bits() : nullptr;
    std::memcpy(pv, &bm, sizeof bm);
    return sizeof bm;
  }
  if (object->kind == Kind::Font) {
    if (!pv) return sizeof(LOGFONTA);
    // A negative c becomes 0, which keeps it from turning into a huge memcpy length.
    const int n = std::min<int>(std::max(c, 0), sizeof(LOGFONTA));
    std::memcpy(pv, &static_cast<Font *>(object)->lf, n);
    return n;
  }
  return 0;
}

}  // extern "C"
