// Windows of the one predefined class "STATIC", each with a 32-bit surface of its client size.
// Handles are looked up in a registry and never reused, so a destroyed window stays invalid.
#include "user/WindowRegistry.h"

#include <standin/standin.h>

#include <algorithm>
#include <mutex>
#include <strings.h>
#include <unordered_map>

namespace standin::user {

namespace {

struct Window {
  int width = 0;
  int height = 0;
  std::shared_ptr<gdi::PixelBuffer> surface;
};

struct Registry {
  std::mutex lock;
  std::unordered_map<HWND, Window> windows;
  uintptr_t nextHandle = 0x20000;
};

Registry &TheRegistry() {
  static Registry r;
  return r;
}

// A client area of width × height; false when it is too large to allocate.
bool MakeClientArea(int width, int height, Window &window) {
  window.width = std::max(width, 0);
  window.height = std::max(height, 0);
  window.surface.reset();
  if (window.width == 0 || window.height == 0) return true;
  window.surface = gdi::PixelBuffer::Create(window.width, window.height, false);
  return window.surface != nullptr;
}

bool IsStaticClass(LPCSTR className) {
  // Below 0x10000 the name is a class atom, which no registered class has here.
  if (reinterpret_cast<uintptr_t>(className) < 0x10000) return false;
  return strcasecmp(className, "STATIC") == 0;
}

bool Resize(HWND hWnd, int width, int height) {
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.windows.find(hWnd);
  if (it == r.windows.end()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  Window resized;
  if (!MakeClientArea(width, height, resized)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  it->second = std::move(resized);
  return true;
}

}  // namespace

bool GetWindowSurface(HWND hWnd, std::shared_ptr<gdi::PixelBuffer> &surface) {
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.windows.find(hWnd);
  if (it == r.windows.end()) return false;
  surface = it->second.surface;
  return true;
}

}  // namespace standin::user

using namespace standin::user;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD, LPCSTR lpClassName, LPCSTR, DWORD, int, int, int nWidth, int nHeight, HWND,
                            HMENU, HINSTANCE, LPVOID) {
  if (!IsStaticClass(lpClassName)) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  Window window;
  if (!MakeClientArea(nWidth, nHeight, window)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  HWND hWnd = reinterpret_cast<HWND>(r.nextHandle);
  r.nextHandle += 4;
  r.windows.emplace(hWnd, std::move(window));
  return hWnd;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  if (r.windows.erase(hWnd) == 0) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd) {
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.windows.count(hWnd) != 0;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.windows.find(hWnd);
  if (it == r.windows.end() || !lpRect) {
    SetLastError(it == r.windows.end() ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpRect = RECT{0, 0, it->second.width, it->second.height};
  return TRUE;
}

// Windows have no position of their own here; moving only resizes the client area.
BOOL WINAPI MoveWindow(HWND hWnd, int, int, int nWidth, int nHeight, BOOL) {
  return Resize(hWnd, nWidth, nHeight);
}

BOOL WINAPI SetWindowPos(HWND hWnd, HWND, int, int, int cx, int cy, UINT uFlags) {
  if (uFlags & SWP_NOSIZE) return IsWindow(hWnd);
  return Resize(hWnd, cx, cy);
}

int WINAPI StandinLiveWindows(void) {
  Registry &r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  return static_cast<int>(r.windows.size());
}

}  // extern "C"
