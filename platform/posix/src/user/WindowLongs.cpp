// A window's longs: its procedure (subclassing), styles, id, owner, user data, the extra bytes
// its class asked for (a dialog's DWLP_ values), and named properties.
#include <cstring>

#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// Reads and writes the values kept in a window's record, chosen by the sign of the index: negative
// ones name fixed fields, zero and up are byte offsets into the extra bytes. ExtraSlot makes sure
// that the whole value fits: with 8 extra bytes a 4-byte value fits at offset 4, an 8-byte one
// only at 0. Named properties sit in a map of their own. The calls hold the tree lock from the
// handle lookup to the last access, so the record cannot be erased in between.
template <typename T>
bool ExtraSlot(Window &w, int nIndex, T *&slot) {
  if (nIndex < 0 || static_cast<size_t>(nIndex) + sizeof(T) > w.extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return false;
  }
  slot = reinterpret_cast<T *>(w.extra.data() + nIndex);
  return true;
}

template <typename T>
T ReadExtra(Window &w, int nIndex) {
  T *slot;
  if (!ExtraSlot(w, nIndex, slot)) return 0;
  T value;
  // Copied byte by byte because the offset need not be a multiple of the value's size, and a
  // direct read could then be misaligned.
  std::memcpy(&value, slot, sizeof value);
  return value;
}

// The old value is saved before it is overwritten. A bad index gives 0 as well, which looks the
// same as an old value of 0.
template <typename T>
T WriteExtra(Window &w, int nIndex, T value) {
  T *slot;
  if (!ExtraSlot(w, nIndex, slot)) return 0;
  T previous;
  std::memcpy(&previous, slot, sizeof previous);
  std::memcpy(slot, &value, sizeof value);
  return previous;
}

// The value at a negative index; false for an index that is not one.
bool ReadField(Window &w, int nIndex, LONG_PTR &value) {
  switch (nIndex) {
    case GWLP_WNDPROC: value = reinterpret_cast<LONG_PTR>(w.proc); return true;
    case GWLP_HINSTANCE: value = reinterpret_cast<LONG_PTR>(w.instance); return true;
    // A child answers with its parent, another window with its owner, which may be null.
    case GWLP_HWNDPARENT: value = reinterpret_cast<LONG_PTR>(w.parent ? w.parent : w.owner); return true;
    case GWLP_ID: value = w.id; return true;
    // Passes through the signed LONG, so a style with WS_POPUP, the top bit, reads as a negative
    // number.
    case GWL_STYLE: value = static_cast<LONG>(w.style); return true;
    case GWL_EXSTYLE: value = static_cast<LONG>(w.exStyle); return true;
    case GWLP_USERDATA: value = w.userData; return true;
    default: return false;
  }
}

// False means an unknown index or a value that is not allowed there; the record is then unchanged.
bool WriteField(Window &w, int nIndex, LONG_PTR value) {
  switch (nIndex) {
    case GWLP_WNDPROC:
      // A window without a procedure would have nothing to handle its messages.
      if (!value) return false;
      w.proc = reinterpret_cast<WNDPROC>(value);
      return true;
    case GWLP_HINSTANCE: w.instance = reinterpret_cast<HINSTANCE>(value); return true;
    case GWLP_HWNDPARENT:
      // This index sets the owner only; a child keeps its parent.
      if (w.parent) return false;
      w.owner = reinterpret_cast<HWND>(value);
      return true;
    case GWLP_ID: w.id = value; return true;
    case GWL_STYLE: w.style = static_cast<DWORD>(value); return true;
    case GWL_EXSTYLE: w.exStyle = static_cast<DWORD>(value); return true;
    case GWLP_USERDATA: w.userData = value; return true;
    default: return false;
  }
}

}  // namespace

extern "C" {

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (nIndex >= 0) return ReadExtra<LONG_PTR>(*w, nIndex);
  LONG_PTR value = 0;
  if (!ReadField(*w, nIndex, value)) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (nIndex >= 0) return WriteExtra<LONG_PTR>(*w, nIndex, dwNewLong);
  LONG_PTR previous = 0;
  // The old value is read first, and an index ReadField does not know stops the write. For
  // GWLP_WNDPROC the result is the procedure a subclass needs to pass messages on to.
  if (!ReadField(*w, nIndex, previous) || !WriteField(*w, nIndex, dwNewLong)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return previous;
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  if (nIndex < 0) return static_cast<LONG>(GetWindowLongPtrA(hWnd, nIndex));
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Reads only a LONG, so two of them at offsets 0 and 4 stay apart.
  return ReadExtra<LONG>(*w, nIndex);
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  if (nIndex < 0) return static_cast<LONG>(SetWindowLongPtrA(hWnd, nIndex, dwNewLong));
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Writes only a LONG, where the pointer-sized call could also overwrite the value next to it.
  return WriteExtra<LONG>(*w, nIndex, dwNewLong);
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // A top-level window answers 0 even if an id was stored through GWLP_ID.
  return w->parent ? static_cast<int>(w->id) : 0;
}

BOOL WINAPI SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w || !lpString || IS_INTRESOURCE(lpString)) return FALSE;
  w->props[lpString] = hData;
  return TRUE;
}

HANDLE WINAPI GetPropA(HWND hWnd, LPCSTR lpString) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w || !lpString || IS_INTRESOURCE(lpString)) return nullptr;
  auto it = w->props.find(lpString);
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE WINAPI RemovePropA(HWND hWnd, LPCSTR lpString) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w || !lpString || IS_INTRESOURCE(lpString)) return nullptr;
  auto it = w->props.find(lpString);
  if (it == w->props.end()) return nullptr;
  HANDLE data = it->second;
  w->props.erase(it);
  return data;
}

}  // extern "C"
