// Sending is a direct call of the window's procedure on the caller's thread; dispatching hands
// a queued message to its window, or a timer's message to its callback. A message taken from
// the queue whose window went meanwhile is dropped, as the system drops it.
#include "kernel/HandleFaults.h"
#include "user/WindowTree.h"

namespace {

thread_local int t_nSendDepth = 0;

struct SendDepth {
  SendDepth() { ++t_nSendDepth; }
  ~SendDepth() { --t_nSendDepth; }
  SendDepth(const SendDepth &) = delete;
  SendDepth &operator=(const SendDepth &) = delete;
};

}  // namespace

using namespace standin::user;

extern "C" {

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = ProcedureOf(hWnd);
  if (!proc) {
    if (WasDestroyed(hWnd)) {
      standin::ReportHandleFault("message 0x%04x sent to the destroyed window %p", Msg, static_cast<void *>(hWnd));
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  SendDepth depth;
  return proc(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

LRESULT WINAPI DispatchMessageA(const MSG *lpMsg) {
  if (!lpMsg) return 0;
  if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
    reinterpret_cast<TIMERPROC>(lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
    return 0;
  }
  if (!lpMsg->hwnd) return 0;
  WNDPROC proc = ProcedureOf(lpMsg->hwnd);
  return proc ? proc(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam) : 0;
}

BOOL WINAPI InSendMessage(void) { return t_nSendDepth > 0; }

}  // extern "C"
