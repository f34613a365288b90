// Static texts, frames and icons: they hold a text or an image and let clicks through unless
// SS_NOTIFY asks for them.
#include "user/ControlState.h"
#include "user/Diagnostics.h"
#include "user/SystemClasses.h"

using namespace standin::user;

namespace {

struct StaticState {
  HANDLE image = nullptr;
};

ControlStates<StaticState> &States() {
  static ControlStates<StaticState> states;
  return states;
}

}  // namespace

namespace standin::user {

LRESULT StaticMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CREATE:
      if ((StyleOf(hWnd) & SS_TYPEMASK) == SS_OWNERDRAW) ReportUnhandledStyle("Static", SS_OWNERDRAW);
      return 0;
    case STM_SETICON:
    case STM_SETIMAGE: {
      TreeLock lock(TreeMutex());
      HANDLE &image = States().Of(hWnd).image;
      HANDLE previous = image;
      image = reinterpret_cast<HANDLE>(uMsg == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
    case STM_GETIMAGE: {
      TreeLock lock(TreeMutex());
      return reinterpret_cast<LRESULT>(States().Of(hWnd).image);
    }
    case WM_NCHITTEST:
      return (StyleOf(hWnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
      if (StyleOf(hWnd) & SS_NOTIFY) NotifyParent(hWnd, STN_CLICKED);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
}

}  // namespace standin::user
