// The stand-in's own window procedures are called from programs: no exception leaves them, and
// one that would is reported.
#pragma once
#include <windows.h>

#include <exception>
#include <utility>

#include "user/Diagnostics.h"

namespace standin::user {

template <typename F>
LRESULT Guarded(F &&body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (const std::exception &e) {
    ReportSwallowedException(e.what());
  } catch (...) {
    ReportSwallowedException(nullptr);
  }
  return 0;
}

// A window procedure around a handler that may throw.
template <LRESULT (*Handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK GuardedProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return Guarded([&] { return Handler(hWnd, uMsg, wParam, lParam); });
}

}  // namespace standin::user
