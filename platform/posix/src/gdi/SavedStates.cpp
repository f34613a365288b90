// SaveDC and RestoreDC. A saved state holds a selection of each of its objects, so none of them
// can go (or be selected elsewhere, for a bitmap) while it waits to come back.
#include "gdi/SavedStates.h"

#include <array>
#include <utility>

namespace standin::gdi {

namespace {

std::array<Object *, 4> ObjectsOf(const DcState &state) { return {state.bitmap, state.font, state.brush, state.pen}; }

void Hold(const DcState &state) {
  for (Object *object : ObjectsOf(state)) {
    if (object) ++object->selections;
  }
}

void Release(const DcState &state) {
  for (Object *object : ObjectsOf(state)) {
    if (object) Deselect(object);
  }
}

// Drops the states from index on.
void Truncate(DeviceContext &dc, size_t index) {
  while (dc.saved.size() > index) {
    Release(dc.saved.back());
    dc.saved.pop_back();
  }
}

// The context takes the saved state's objects before the state lets go of them, so none of them
// reaches zero selections in between.
void Restore(DeviceContext &dc, DcState &state) {
  Select(dc.bitmap, state.bitmap);
  Select(dc.font, state.font);
  Select(dc.brush, state.brush);
  Select(dc.pen, state.pen);
  if (dc.bitmap) dc.surface = dc.bitmap->pixels;
  Release(state);
  static_cast<DcState &>(dc) = std::move(state);
}

}  // namespace

void DropSavedStates(DeviceContext &dc) { Truncate(dc, 0); }

}  // namespace standin::gdi

using namespace standin::gdi;

extern "C" {

int WINAPI SaveDC(HDC hdc) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return 0;
  dc->saved.push_back(static_cast<const DcState &>(*dc));
  Hold(dc->saved.back());
  return static_cast<int>(dc->saved.size());
}

// A positive number is a level SaveDC returned, a negative one counts back from the latest;
// the states saved after the one restored are dropped.
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc) return FALSE;
  const auto depth = static_cast<int64_t>(dc->saved.size());
  const int64_t level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
  if (nSavedDC == 0 || level < 1 || level > depth) return FALSE;
  const auto index = static_cast<size_t>(level - 1);
  Truncate(*dc, index + 1);
  DcState state = std::move(dc->saved.back());
  dc->saved.pop_back();
  Restore(*dc, state);
  return TRUE;
}

}  // extern "C"
