/*
 * Tracks which window has the focus, the activation and the capture, and changes the visible and
 * disabled style bits that bear on them. The three handles sit in one static record, while the
 * style bits live in the window tree. Setting the focus first activates the target's top-level
 * window, activation raises that window in the z-order, and hiding or disabling a window takes the
 * focus from it. New state is stored before the messages about it are sent, and is read again
 * afterwards because a window procedure may have changed it.
 */
#include "user/WindowStates.h"

#include "user/Hooks.h"
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// A handle here can outlive its window, so the getters check it with IsWindow and report null for
// a stale one.
struct States {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
};

States &TheStates() {
  static States s;
  return s;
}

// IsChild does not count the window itself, hence the comparison. A null hWnd never matches, so an
// unset focus or capture is left alone.
bool IsSelfOrDescendant(HWND ancestor, HWND hWnd) {
  return hWnd && (hWnd == ancestor || IsChild(ancestor, hWnd));
}

// Reports the bit's former state in wasSet, which lets callers skip the messages when nothing
// changes. For a stale handle wasSet stays as it was.
bool ChangeStyleBit(HWND hWnd, DWORD bit, bool set, bool &wasSet) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) return false;
  wasSet = (w->style & bit) != 0;
  w->style = set ? (w->style | bit) : (w->style & ~bit);
  return true;
}

// The next window to activate when hWnd goes: its owner, else the newest other visible one.
HWND Successor(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (w && w->owner && IsWindowVisible(w->owner)) return w->owner;
  std::vector<HWND> tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window *other = Lookup(*it);
    // Passes over hWnd itself and windows that are being destroyed, hidden or disabled.
    if (*it != hWnd && other && !other->destroying && (other->style & WS_VISIBLE) &&
        !(other->style & WS_DISABLED)) {
      return *it;
    }
  }
  return nullptr;
}

}  // namespace

namespace standin::user {

// Call this while the record still exists: SetFocus and SetActiveWindow send their farewell
// messages only to a live window. The capture goes silently, then the focus, then the activation.
void LeaveWindowStates(HWND hWnd) {
  States &s = TheStates();
  if (IsSelfOrDescendant(hWnd, s.capture)) s.capture = nullptr;
  if (IsSelfOrDescendant(hWnd, s.focus)) SetFocus(nullptr);
  if (s.active == hWnd) {
    HWND next = Successor(hWnd);
    if (next) {
      SetActiveWindow(next);
    } else {
      // With no successor the activation is cleared directly, without deactivation messages.
      s.active = nullptr;
    }
  }
}

// Follows parent links only while WS_CHILD is set, so a disabled owner does not count.
bool IsEnabledWithAncestors(HWND hWnd) {
  TreeLock lock(TreeMutex());
  for (Window *w = Lookup(hWnd); w; w = (w->style & WS_CHILD) && w->parent ? Lookup(w->parent) : nullptr) {
    if (w->style & WS_DISABLED) return false;
  }
  // The loop also ends at once for a stale handle, so the record is looked up again to tell that
  // from an enabled window.
  return hWnd && Lookup(hWnd);
}

}  // namespace standin::user

extern "C" {

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  const bool show = nCmdShow != SW_HIDE;
  bool wasVisible = false;
  if (!ChangeStyleBit(hWnd, WS_VISIBLE, show, wasVisible)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Showing a window that is already visible sends no message, though it may still activate it
  // below.
  if (show != wasVisible) SendMessageA(hWnd, WM_SHOWWINDOW, show, 0);
  const bool topLevel = !(StyleOf(hWnd) & WS_CHILD) || !GetParent(hWnd);
  if (!show) {
    if (wasVisible) LeaveWindowStates(hWnd);
  } else if (topLevel && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
             nCmdShow != SW_SHOWMINNOACTIVE) {
    SetActiveWindow(hWnd);
  }
  return wasVisible;
}

// A visible button in a hidden dialog gives FALSE, because each parent up to the first non-child
// window must have the bit too.
BOOL WINAPI IsWindowVisible(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) return FALSE;
  for (; w; w = (w->style & WS_CHILD) && w->parent ? Lookup(w->parent) : nullptr) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
  }
  return TRUE;
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  bool wasDisabled = false;
  // The style stores the opposite of bEnable, so the bit is set when bEnable is zero.
  if (!ChangeStyleBit(hWnd, WS_DISABLED, !bEnable, wasDisabled)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Enabling an enabled window compares false with false and returns here, before any message is
  // sent.
  if (wasDisabled == !bEnable) return wasDisabled;
  // A disabled window keeps no focus, and nothing else takes it.
  if (!bEnable && IsSelfOrDescendant(hWnd, TheStates().focus)) SetFocus(nullptr);
  if (!bEnable && TheStates().capture == hWnd) TheStates().capture = nullptr;
  SendMessageA(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
  return wasDisabled;
}

// Looks at the window's own bit only; IsEnabledWithAncestors covers the parents.
BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  return w && !(w->style & WS_DISABLED);
}

HWND WINAPI SetFocus(HWND hWnd) {
  States &s = TheStates();
  HWND previous = IsWindow(s.focus) ? s.focus : nullptr;
  if (hWnd) {
    if (!IsWindow(hWnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    if (!IsEnabledWithAncestors(hWnd)) return nullptr;
    // A non-zero hook result refuses the focus before any state has changed.
    if (CallCbtHooks(HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(previous))) {
      return nullptr;
    }
    HWND top = TopLevelOf(hWnd);
    if (top != s.active) SetActiveWindow(top);
    // Activation sends messages whose handlers may move the focus, so the previous holder is read
    // again.
    previous = IsWindow(s.focus) ? s.focus : nullptr;
    if (previous == hWnd) return previous;
  } else if (!previous) {
    s.focus = nullptr;
    return nullptr;
  }
  s.focus = hWnd;
  if (previous) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
  // The WM_KILLFOCUS handler may have moved the focus or destroyed hWnd; then WM_SETFOCUS would be
  // untrue and is left out.
  if (hWnd && s.focus == hWnd && IsWindow(hWnd)) {
    SendMessageA(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

HWND WINAPI GetFocus(void) {
  HWND focus = TheStates().focus;
  return IsWindow(focus) ? focus : nullptr;
}

HWND WINAPI SetActiveWindow(HWND hWnd) {
  States &s = TheStates();
  HWND previous = IsWindow(s.active) ? s.active : nullptr;
  if (hWnd) {
    // A child stands for its top-level window, since only those are activated.
    hWnd = TopLevelOf(hWnd);
    if (!hWnd) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
  }
  if (hWnd == previous) return previous;
  CBTACTIVATESTRUCT cbt{FALSE, previous};
  // Hooks are asked before the switch and can refuse it. Clearing the activation with null does
  // not ask them.
  if (hWnd && CallCbtHooks(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(&cbt))) {
    return nullptr;
  }
  s.active = hWnd;
  if (hWnd) BringToTop(hWnd);
  if (previous) {
    SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hWnd));
  }
  // The old window's handlers may have activated another window meanwhile, so hWnd is told only if
  // it is still the active one.
  if (hWnd && s.active == hWnd) {
    SendMessageA(hWnd, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(hWnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
  }
  return previous;
}

HWND WINAPI GetActiveWindow(void) {
  HWND active = TheStates().active;
  return IsWindow(active) ? active : nullptr;
}

BOOL WINAPI SetForegroundWindow(HWND hWnd) { return IsWindow(hWnd) && (SetActiveWindow(hWnd), TRUE); }

HWND WINAPI GetForegroundWindow(void) { return GetActiveWindow(); }

HWND WINAPI GetCapture(void) {
  HWND capture = TheStates().capture;
  return IsWindow(capture) ? capture : nullptr;
}

HWND WINAPI SetCapture(HWND hWnd) {
  HWND previous = GetCapture();
  // A null or stale handle ends the current capture.
  TheStates().capture = IsWindow(hWnd) ? hWnd : nullptr;
  return previous;
}

BOOL WINAPI ReleaseCapture(void) {
  TheStates().capture = nullptr;
  return TRUE;
}

// No keyboard here: no key is down.
SHORT WINAPI GetKeyState(int) { return 0; }

BOOL WINAPI MessageBeep(UINT) { return TRUE; }

}  // extern "C"
