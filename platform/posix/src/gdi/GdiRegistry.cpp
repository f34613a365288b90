// The handle registry, the stock objects and the accounting that tests read.
#include <standin/standin.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <unordered_map>

#include "gdi/GdiObjects.h"

namespace standin::gdi {

namespace {

// Owns the GDI objects and hands out the handles that name them. Register moves a new object into
// the map and counts it as live, Lookup turns a handle back into a pointer, and Unregister
// destroys the object. Stock objects enter through AddStock instead, so they never appear in the
// live counts and Unregister leaves them alone. The functions in the namespace take no lock
// themselves, while the extern "C" calls at the end hold a GdiLock around their access to the
// shared Registry.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;
constexpr uintptr_t kFirstHandle = 0x10000;
constexpr uintptr_t kHandleStep = 4;

struct Registry {
  Registry();

  // Recursive, so a call that already holds a GdiLock can enter another that takes one.
  std::recursive_mutex mutex;
  std::unordered_map<const void *, std::unique_ptr<Object>> objects;
  uintptr_t nextHandle = kFirstHandle;  // handles are never reused, so a stale one stays stale
  int live[7] = {};                // by Kind; index 0 unused
  StandinGdiCounters counters{};
  Object *stock[kStockCount] = {};
  Bitmap *defaultBitmap = nullptr;
  int failKind = STANDIN_GDI_ALL;
  int failAfter = 0;  // creations of failKind until one fails; 0 never

  // Returns null when the map cannot grow. nextHandle then stays put, so each value below it was
  // really issued, which WasDeleted relies on.
  HGDIOBJ Add(std::unique_ptr<Object> object) {
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(nextHandle);
    object->handle = handle;
    try {
      objects.emplace(handle, std::move(object));
    } catch (const std::bad_alloc &) {
      return nullptr;
    }
    nextHandle += kHandleStep;
    return handle;
  }

  // An armed failure for this kind (or every kind) counts down to the creation it hits.
  bool FailsNow(Kind kind) {
    if (failKind != STANDIN_GDI_ALL && failKind != static_cast<int>(kind)) return false;
    // With failAfter at 3, two matching creations succeed, the third fails and the count rests at
    // 0, which disarms the injection until it is set again.
    if (failAfter == 0 || --failAfter != 0) return false;
    ++counters.injectedFailures;
    return true;
  }

  Object *AddStock(std::unique_ptr<Object> object) {
    object->stock = true;
    Object *raw = object.get();
    Add(std::move(object));
    return raw;
  }
};

// Built on first use. GdiLock's constructor comes through here, so the stock objects exist before
// any lock is held.
Registry &TheRegistry() {
  static Registry r;
  return r;
}

std::unique_ptr<Object> StockBrush(COLORREF color, bool hollow) {
  auto brush = std::make_unique<Brush>();
  brush->color = color;
  brush->hollow = hollow;
  return brush;
}

std::unique_ptr<Object> StockPen(COLORREF color, bool hollow) {
  auto pen = std::make_unique<Pen>();
  pen->color = color;
  pen->hollow = hollow;
  return pen;
}

// A positive height asks for a cell height and a negative one for a character height, so the 16
// and -12 used below measure different things.
std::unique_ptr<Object> StockFont(LONG height, LONG weight, const char *face) {
  auto font = std::make_unique<Font>();
  font->lf.lfHeight = height;
  font->lf.lfWeight = weight;
  font->lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strncpy(font->lf.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

// Calls its own AddStock and not Register, which would go through TheRegistry while that static is
// still being initialised.
Registry::Registry() {
  stock[WHITE_BRUSH] = AddStock(StockBrush(RGB(255, 255, 255), false));
  stock[LTGRAY_BRUSH] = AddStock(StockBrush(RGB(192, 192, 192), false));
  stock[GRAY_BRUSH] = AddStock(StockBrush(RGB(128, 128, 128), false));
  stock[DKGRAY_BRUSH] = AddStock(StockBrush(RGB(64, 64, 64), false));
  stock[BLACK_BRUSH] = AddStock(StockBrush(RGB(0, 0, 0), false));
  stock[NULL_BRUSH] = AddStock(StockBrush(0, true));
  stock[WHITE_PEN] = AddStock(StockPen(RGB(255, 255, 255), false));
  stock[BLACK_PEN] = AddStock(StockPen(RGB(0, 0, 0), false));
  stock[NULL_PEN] = AddStock(StockPen(0, true));
  // A Japanese system: the fixed fonts are the gothic face, the variable ones its proportional form.
  Object *fixedFont = AddStock(StockFont(16, FW_NORMAL, "ＭＳ ゴシック"));
  Object *systemFont = AddStock(StockFont(16, FW_BOLD, "System"));
  Object *guiFont = AddStock(StockFont(-12, FW_NORMAL, "ＭＳ Ｐゴシック"));
  // Several indices share one object, so GetStockObject returns equal handles for them.
  stock[OEM_FIXED_FONT] = stock[ANSI_FIXED_FONT] = stock[SYSTEM_FIXED_FONT] = fixedFont;
  stock[SYSTEM_FONT] = stock[DEVICE_DEFAULT_FONT] = systemFont;
  stock[ANSI_VAR_FONT] = stock[DEFAULT_GUI_FONT] = guiFont;
  auto bitmap = std::make_unique<Bitmap>();
  bitmap->pixels = PixelBuffer::Create(1, 1, false);
  // Flagged as stock but kept out of the stock table, so only DefaultBitmap reaches it by pointer.
  defaultBitmap = static_cast<Bitmap *>(AddStock(std::move(bitmap)));
}

}  // namespace

GdiLock::GdiLock() : m_guard(TheRegistry().mutex) {}

// Takes ownership even on failure: a refused object is destroyed with the parameter. Null means no
// object, an injected failure or no memory.
HGDIOBJ Register(std::unique_ptr<Object> object) {
  Registry &r = TheRegistry();
  if (!object || r.FailsNow(object->kind)) return nullptr;
  // Read before the move, which leaves object empty.
  const int kind = static_cast<int>(object->kind);
  HGDIOBJ handle = r.Add(std::move(object));
  if (handle) ++r.live[kind];
  return handle;
}

// An object waiting for its last deselection counts as gone here, although contexts still hold
// pointers to it.
Object *Lookup(const void *handle) {
  Registry &r = TheRegistry();
  if (!handle) return nullptr;
  auto it = r.objects.find(handle);
  return it == r.objects.end() || it->second->deletePending ? nullptr : it->second.get();
}

// Separates a stale handle from a value never issued. 0x10004 qualifies once the second handle has
// been given out and its object deleted; 0x10002 never does, being off the step of 4.
bool WasDeleted(const void *handle) {
  Registry &r = TheRegistry();
  const auto n = reinterpret_cast<uintptr_t>(handle);
  if (n < kFirstHandle || n >= r.nextHandle || (n - kFirstHandle) % kHandleStep != 0) return false;
  auto it = r.objects.find(handle);
  return it == r.objects.end() || it->second->deletePending;
}

// May destroy the object, so callers must not touch it afterwards.
void Deselect(Object *object) {
  --object->selections;
  if (object->deletePending && object->selections == 0) Unregister(object);
}

void Unregister(Object *object) {
  if (!object || object->stock) return;
  Registry &r = TheRegistry();
  // The kind has to be read before the erase, which frees the object. One with a pending deletion
  // stays in the live count until this point.
  --r.live[static_cast<int>(object->kind)];
  r.objects.erase(object->handle);
}

// Null for an index out of range and for a slot the constructor leaves unset, such as
// DEFAULT_PALETTE.
Object *StockObject(int index) {
  if (index < 0 || index >= kStockCount) return nullptr;
  return TheRegistry().stock[index];
}

Bitmap *DefaultBitmap() { return TheRegistry().defaultBitmap; }

void CountBadDelete() { ++TheRegistry().counters.badDeletes; }
void CountCreateFont() { ++TheRegistry().counters.createFontCalls; }
void CountTextExtent() { ++TheRegistry().counters.textExtentCalls; }
void CountBitBlt() { ++TheRegistry().counters.bitBltCalls; }
void CountStretchPixels(int64_t n) {
  LONG &count = TheRegistry().counters.stretchPixels;
  // Adds in 64 bits and stops at the largest LONG, so a long run saturates instead of wrapping
  // negative.
  count = static_cast<LONG>(std::min<int64_t>(int64_t{count} + n, std::numeric_limits<LONG>::max()));
}

}  // namespace standin::gdi

using namespace standin::gdi;

extern "C" {

int WINAPI StandinLiveGdiObjects(int kind) {
  GdiLock lock;
  const Registry &r = TheRegistry();
  if (kind == STANDIN_GDI_ALL) {
    int total = 0;
    for (int n : r.live) total += n;
    return total;
  }
  return kind >= STANDIN_GDI_BITMAP && kind <= STANDIN_GDI_REGION ? r.live[kind] : 0;
}

StandinGdiCounters WINAPI StandinGetGdiCounters(void) {
  GdiLock lock;
  return TheRegistry().counters;
}

// Replaces any earlier arming; n of 0 or less disarms.
void WINAPI StandinFailGdiCreateAfter(int kind, int n) {
  GdiLock lock;
  Registry &r = TheRegistry();
  r.failKind = kind;
  r.failAfter = n > 0 ? n : 0;
}

// Clears the counters only. Live counts and an armed failure carry on.
void WINAPI StandinResetGdiCounters(void) {
  GdiLock lock;
  TheRegistry().counters = StandinGdiCounters{};
}

}  // extern "C"
