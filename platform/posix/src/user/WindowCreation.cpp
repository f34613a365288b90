// Creating and destroying windows, with the messages and hooks a window sees on the way:
// HCBT_CREATEWND, WM_NCCREATE, WM_CREATE; HCBT_DESTROYWND, WM_DESTROY (parent first),
// WM_NCDESTROY (children first). Owned windows go before their owner.
#include <standin/standin.h>

#include "kernel/HandleFaults.h"
#include "user/Hooks.h"
#include "user/MessageQueue.h"
#include "user/WindowClasses.h"
#include "user/WindowStates.h"
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// Turns a creation request into a window record, lets the hook and the window's procedure accept
// or refuse it, and takes records out again. Teardown walks the children twice: WM_DESTROY goes
// down from the parent while the records still exist, then WM_NCDESTROY comes up from the children
// and each record is erased after its message. The locks taken here are not held while hooks or
// messages run, since a handler may call back and destroy windows; handles are therefore looked up
// again afterwards.
void SendDestroy(HWND hWnd) {
  SendMessageA(hWnd, WM_DESTROY, 0, 0);
  for (HWND child : ChildrenOf(hWnd)) SendDestroy(child);
}

// The record is erased last, because the handler still needs a working handle during WM_NCDESTROY.
void SendNcDestroy(HWND hWnd) {
  for (HWND child : ChildrenOf(hWnd)) SendNcDestroy(child);
  SendMessageA(hWnd, WM_NCDESTROY, 0, 0);
  ForgetWindowMessages(hWnd);
  Erase(hWnd);
}

// Returns a list of its own, so DestroyWindow can remove windows while it loops over it.
std::vector<HWND> OwnedBy(HWND hWnd) {
  std::vector<HWND> owned;
  TreeLock lock(TreeMutex());
  for (HWND top : TopLevelWindows()) {
    Window *w = Lookup(top);
    if (w && w->owner == hWnd) owned.push_back(top);
  }
  return owned;
}

}  // namespace

extern "C" {

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam) {
  std::shared_ptr<const WindowClass> windowClass = FindClass(lpClassName);
  if (!windowClass) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  if (hWndParent && hWndParent != HWND_MESSAGE && !IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (X == CW_USEDEFAULT) X = Y = 0;
  if (nWidth == CW_USEDEFAULT) nWidth = nHeight = 0;
  nWidth = std::max(nWidth, 0);
  nHeight = std::max(nHeight, 0);
  // Multiplied in 64 bits: 70000 by 70000 is 4,900,000,000, too much for an int.
  if (static_cast<int64_t>(nWidth) * nHeight > standin::gdi::kMaxPixels) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto window = std::make_unique<Window>();
  window->windowClass = windowClass;
  window->style = dwStyle;
  window->exStyle = dwExStyle;
  window->instance = hInstance;
  window->rect = RECT{X, Y, X + nWidth, Y + nHeight};
  window->proc = windowClass->proc;
  window->extra.assign(static_cast<size_t>(windowClass->cbWndExtra), 0);
  window->threadId = GetCurrentThreadId();
  // A real parent plus WS_CHILD makes a child, whose hMenu is its id. Without WS_CHILD the
  // top-level window around hWndParent becomes the owner.
  const bool child = (dwStyle & WS_CHILD) && hWndParent && hWndParent != HWND_MESSAGE;
  if (child) {
    window->parent = hWndParent;
    window->id = reinterpret_cast<LONG_PTR>(hMenu);
  } else if (hWndParent && hWndParent != HWND_MESSAGE) {
    window->owner = TopLevelOf(hWndParent);
  }
  HWND hWnd;
  {
    TreeLock lock(TreeMutex());
    // The handle must exist before the hook and the first message, which both receive it.
    hWnd = Insert(std::move(window));
  }
  CREATESTRUCTA cs{lpParam, hInstance, hMenu, hWndParent, nHeight, nWidth, Y, X, static_cast<LONG>(dwStyle),
                   lpWindowName, lpClassName, dwExStyle};
  CBT_CREATEWNDA cbt{&cs, HWND_TOP};
  // A nonzero hook result means WM_NCCREATE is not sent. Either refusal comes before WM_CREATE, so
  // the record goes without a WM_DESTROY.
  if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(&cbt)) ||
      !SendMessageA(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    SendNcDestroy(hWnd);
    return nullptr;
  }
  if (SendMessageA(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hWnd);
    return nullptr;
  }
  // A handler may have destroyed the window on the way.
  if (!IsWindow(hWnd)) return nullptr;
  if (!child && (StyleOf(hWnd) & WS_VISIBLE)) SetActiveWindow(hWnd);
  return hWnd;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
  {
    TreeLock lock(TreeMutex());
    Window *w = Lookup(hWnd);
    if (!w) {
      if (WasDestroyed(hWnd)) standin::ReportHandleFault("DestroyWindow of the destroyed window %p", hWnd);
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    if (w->destroying) return TRUE;
  }
  if (CallCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hWnd), 0)) return FALSE;
  {
    TreeLock lock(TreeMutex());
    if (Window *w = Lookup(hWnd)) w->destroying = true;
  }
  for (HWND owned : OwnedBy(hWnd)) DestroyWindow(owned);
  LeaveWindowStates(hWnd);
  SendDestroy(hWnd);
  SendNcDestroy(hWnd);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) {
  TreeLock lock(TreeMutex());
  return Lookup(hWnd) != nullptr;
}

// Counts descendants too: a dialog with three controls gives 4.
int WINAPI StandinLiveWindows(void) {
  TreeLock lock(TreeMutex());
  int count = 0;
  for (HWND top : TopLevelWindows()) {
    std::vector<HWND> pending{top};
    while (!pending.empty()) {
      HWND h = pending.back();
      pending.pop_back();
      ++count;
      for (HWND child : ChildrenOf(h)) pending.push_back(child);
    }
  }
  return count;
}

}  // extern "C"
