// Per-window state of a control class, made on first use and dropped when the window's
// record goes.
#pragma once
#include <windows.h>

#include <map>

#include "user/WindowTree.h"

namespace standin::user {

template <typename State>
class ControlStates {
 public:
  ControlStates() {
    AddWindowForgetter([this](HWND hWnd) { m_states.erase(hWnd); });
  }
  ControlStates(const ControlStates &) = delete;
  ControlStates &operator=(const ControlStates &) = delete;

  // The state of hWnd; callers hold TreeLock while they use it. A handle that is no window (a
  // procedure called directly with a stale one) gets a scratch state, so nothing accumulates.
  State &Of(HWND hWnd) {
    if (!Lookup(hWnd)) {
      m_scratch = State();
      return m_scratch;
    }
    return m_states[hWnd];
  }

 private:
  std::map<HWND, State> m_states;
  State m_scratch;
};

// Sends a WM_COMMAND notification from a control to its parent.
inline void NotifyParent(HWND hWnd, WORD code) {
  HWND parent = GetParent(hWnd);
  if (!parent || !(StyleOf(hWnd) & WS_CHILD)) return;
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), code), reinterpret_cast<LPARAM>(hWnd));
}

}  // namespace standin::user
