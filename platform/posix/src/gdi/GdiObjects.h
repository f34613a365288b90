// GDI objects and the registry that hands out their handles. Every handle is looked up here,
// so a stale or foreign handle is refused instead of being dereferenced.
#pragma once
#include <windows.h>

#include <memory>
#include <new>
#include <mutex>
#include <vector>

#include "gdi/ClipMask.h"
#include "gdi/PixelBuffer.h"
#include "text/TextEngine.h"

namespace standin::gdi {

// The numbers are the STANDIN_GDI_* kinds of the accounting.
enum class Kind { Bitmap = 1, Font = 2, Brush = 3, Pen = 4, DC = 5, Region = 6 };

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  const Kind kind;
  HGDIOBJ handle = nullptr;
  bool stock = false;
  int selections = 0;        // contexts this object is selected into
  bool deletePending = false;  // deleted while selected: it goes when the last context lets go
};

struct Bitmap : Object {
  static constexpr Kind kKind = Kind::Bitmap;
  Bitmap() : Object(kKind) {}
  std::shared_ptr<PixelBuffer> pixels;
  bool dibSection = false;
};

struct Font : Object {
  static constexpr Kind kKind = Kind::Font;
  Font() : Object(kKind) {}
  LOGFONTA lf{};
};

struct Brush : Object {
  static constexpr Kind kKind = Kind::Brush;
  Brush() : Object(kKind) {}
  bool hollow = false;
  COLORREF color = 0;
};

struct Pen : Object {
  static constexpr Kind kKind = Kind::Pen;
  Pen() : Object(kKind) {}
  bool hollow = false;
  int width = 1;
  COLORREF color = 0;
};

struct Region : Object {
  static constexpr Kind kKind = Kind::Region;
  Region() : Object(kKind) {}
  RECT rc{};
};

enum class DcKind { Memory, Window, Screen };
enum class PathState { None, Open, Closed };

// What SaveDC keeps and RestoreDC brings back: the selected objects, the attributes, the clip.
struct DcState {
  Bitmap *bitmap = nullptr;  // memory contexts only
  Font *font = nullptr;
  Brush *brush = nullptr;
  Pen *pen = nullptr;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = TA_TOP | TA_LEFT;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  ClipMask clip;
};

struct DeviceContext : Object, DcState {
  static constexpr Kind kKind = Kind::DC;
  DeviceContext() : Object(kKind) {}
  DcKind dcKind = DcKind::Memory;
  std::shared_ptr<PixelBuffer> surface;  // what drawing goes into; null draws nothing
  PathState pathState = PathState::None;
  std::vector<text::Contour> path;  // 26.6 device coordinates
  // SaveDC's stack, oldest first; each saved state holds a selection of its objects.
  std::vector<DcState> saved;
};

// Held by every entry point for the whole call: the registry and all objects are shared.
class GdiLock {
 public:
  GdiLock();
 private:
  std::lock_guard<std::recursive_mutex> m_guard;
};

// A new object, or null when memory runs out; nothing here throws.
template <class T>
std::unique_ptr<T> NewObject() {
  return std::unique_ptr<T>(new (std::nothrow) T);
}
// A new handle for the object (kept until Unregister), or null (the object destroyed) for a
// null object, when memory runs out or when a test made this creation fail.
HGDIOBJ Register(std::unique_ptr<Object> object);
// The live object behind a handle, or null for a stale, foreign or null handle; an object whose
// deletion waits for its contexts is no longer handed out.
Object *Lookup(const void *handle);
template <class T>
T *Lookup(const void *handle) {
  Object *object = Lookup(handle);
  return object && object->kind == T::kKind ? static_cast<T *>(object) : nullptr;
}
// True for a handle this registry handed out whose object has been deleted since.
bool WasDeleted(const void *handle);
// Destroys a registered object (stock objects are never unregistered).
void Unregister(Object *object);

// Stock objects by GetStockObject index, null for an unknown index.
Object *StockObject(int index);
// The 1 × 1 bitmap of a fresh memory context; also what a zero-sized compatible bitmap is.
Bitmap *DefaultBitmap();

void CountBadDelete();
void CountCreateFont();
void CountTextExtent();
void CountBitBlt();
void CountStretchPixels(int64_t n);

// A context lets go of an object; one deleted meanwhile goes now if no other context holds it.
void Deselect(Object *object);

// Selecting keeps the selection counts right: the old object loses one, the new one gains one.
template <class T>
void Select(T *&slot, T *object) {
  if (slot) Deselect(slot);
  slot = object;
  if (slot) ++slot->selections;
}

}  // namespace standin::gdi
