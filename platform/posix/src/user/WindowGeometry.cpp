// Places and sizes. A window has no frame here: its client area is the whole window, so the
// client rectangle of a dialog is the size of its template.
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// The window's top-left corner on the screen; false for a stale handle.
bool ScreenOrigin(HWND hWnd, POINT &origin) {
  // One lock covers the whole walk, so no window in the chain can move or go away halfway.
  TreeLock lock(TreeMutex());
  origin = POINT{0, 0};
  Window *w = Lookup(hWnd);
  if (!w) return false;
  // A child's rectangle is relative to its parent, so the offsets add up: a button at 10,20 in a
  // dialog at 100,50 is at 110,70 on the screen. Owners are not followed, as an owned window is
  // already placed in screen coordinates.
  for (; w; w = w->parent ? Lookup(w->parent) : nullptr) {
    origin.x += w->rect.left;
    origin.y += w->rect.top;
  }
  return true;
}

// The rectangle changes under the lock and the messages go out after it is released. move and size
// say which of the values count; a message is sent only when its value really differs from before.
bool Place(HWND hWnd, int x, int y, int width, int height, bool move, bool size) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Checked before anything is stored, so a refused size leaves the window as it was.
  if (size && static_cast<int64_t>(width) * height > standin::gdi::kMaxPixels) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  bool moved = false;
  bool resized = false;
  {
    TreeLock lock(TreeMutex());
    Window *w = Lookup(hWnd);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return false;
    }
    RECT r = w->rect;
    if (move) {
      moved = r.left != x || r.top != y;
      // Moving keeps the size, and sizing keeps the corner just set: 10,10,50,30 moved to 0,0 is
      // 0,0,40,20, and a size of 100 by 60 then makes it 0,0,100,60.
      r = RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    }
    if (size) {
      resized = r.right - r.left != width || r.bottom - r.top != height;
      r.right = r.left + width;
      r.bottom = r.top + height;
    }
    w->rect = r;
    // A new size gets a new, black client area.
    if (size) w->surface.reset();
  }
  // Both changes are already stored here, so a WM_MOVE handler that asks for the size gets the new
  // one.
  if (moved) SendMessageA(hWnd, WM_MOVE, 0, MAKELPARAM(x, y));
  if (resized) SendMessageA(hWnd, WM_SIZE, 0, MAKELPARAM(width, height));
  return true;
}

}  // namespace

extern "C" {

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w || !lpRect) {
    SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  *lpRect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

// Joins the screen position from the parent chain with the client size.
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  POINT origin;
  RECT client;
  if (!lpRect || !ScreenOrigin(hWnd, origin) || !GetClientRect(hWnd, &client)) {
    if (IsWindow(hWnd)) SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpRect = RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL) {
  return Place(hWnd, X, Y, nWidth, nHeight, true, true);
}

BOOL WINAPI SetWindowPos(HWND hWnd, HWND, int X, int Y, int cx, int cy, UINT uFlags) {
  // The flags say what to leave alone, so they are turned round. With both set, Place changes
  // nothing but still fails for a stale handle.
  if (!Place(hWnd, X, Y, cx, cy, !(uFlags & SWP_NOMOVE), !(uFlags & SWP_NOSIZE))) return FALSE;
  if (uFlags & SWP_SHOWWINDOW) ShowWindow(hWnd, (uFlags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (uFlags & SWP_HIDEWINDOW) ShowWindow(hWnd, SW_HIDE);
  return TRUE;
}

// Client point 5,5 of a window at 110,70 becomes 115,75; ScreenToClient takes the same origin away
// again.
BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  POINT origin;
  if (!lpPoint || !ScreenOrigin(hWnd, origin)) return FALSE;
  lpPoint->x += origin.x;
  lpPoint->y += origin.y;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  POINT origin;
  if (!lpPoint || !ScreenOrigin(hWnd, origin)) return FALSE;
  lpPoint->x -= origin.x;
  lpPoint->y -= origin.y;
  return TRUE;
}

// Null and the desktop window stand for the screen, whose origin is 0,0. From a window at 110,70
// to one at 100,50 the offset is 10,20, so point 1,1 becomes 11,21. The result packs the
// horizontal offset into the low word and the vertical one into the high word.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  POINT from{0, 0};
  POINT to{0, 0};
  if ((hWndFrom && hWndFrom != GetDesktopWindow() && !ScreenOrigin(hWndFrom, from)) ||
      (hWndTo && hWndTo != GetDesktopWindow() && !ScreenOrigin(hWndTo, to))) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const LONG dx = from.x - to.x;
  const LONG dy = from.y - to.y;
  for (UINT i = 0; lpPoints && i < cPoints; ++i) {
    lpPoints[i].x += dx;
    lpPoints[i].y += dy;
  }
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// Nothing is on a screen, so nothing needs painting: a window is never invalid.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT *, BOOL) { return !hWnd || IsWindow(hWnd); }

BOOL WINAPI UpdateWindow(HWND hWnd) { return IsWindow(hWnd); }

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT *, HRGN, UINT) { return !hWnd || IsWindow(hWnd); }

// The whole client area is given as the part to paint, since no invalid region is kept. The
// structure is cleared first, so after a failure hdc is null and EndPaint releases nothing.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  if (!lpPaint) return nullptr;
  *lpPaint = PAINTSTRUCT{};
  lpPaint->hdc = GetDC(hWnd);
  if (lpPaint->hdc) GetClientRect(hWnd, &lpPaint->rcPaint);
  return lpPaint->hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT *lpPaint) {
  if (lpPaint && lpPaint->hdc) ReleaseDC(hWnd, lpPaint->hdc);
  return TRUE;
}

}  // extern "C"
