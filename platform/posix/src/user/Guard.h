// The stand-in's own window procedures are called from programs: no exception leaves them.
#pragma once
#include <windows.h>

#include <utility>

namespace standin::user {

template <typename F>
LRESULT Guarded(F &&body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (...) {
    return 0;
  }
}

// A window procedure around a handler that may throw.
template <LRESULT (*Handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK GuardedProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return Guarded([&] { return Handler(hWnd, uMsg, wParam, lParam); });
}

}  // namespace standin::user
