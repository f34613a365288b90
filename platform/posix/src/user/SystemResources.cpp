// System colours, metrics, cursors and icons. There is no screen to show them on, so they are
// fixed values: the classic light-grey scheme and the stand-in screen's size.
#include "gdi/DeviceContexts.h"

namespace {

// Handles that stand for the system's cursors and icons; nothing can be drawn with them.
HICON SystemPicture(LPCSTR name) {
  const uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (id < 32512 || id > 32650) return nullptr;
  return reinterpret_cast<HICON>(0x50000 + id * 4);
}

}  // namespace

extern "C" {

DWORD WINAPI GetSysColor(int nIndex) {
  switch (nIndex) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    default: return RGB(0, 0, 0);
  }
}

// Stock brushes, which nobody deletes.
HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  switch (nIndex) {
    case COLOR_WINDOW: return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case COLOR_BTNFACE: return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    case COLOR_GRAYTEXT: return static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    default: return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  }
}

int WINAPI GetSystemMetrics(int nIndex) {
  HDC screen = GetDC(nullptr);
  const int value = nIndex == SM_CXSCREEN ? GetDeviceCaps(screen, HORZRES)
                    : nIndex == SM_CYSCREEN ? GetDeviceCaps(screen, VERTRES)
                                            : 0;
  ReleaseDC(nullptr, screen);
  return value;
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
  return hInstance ? nullptr : SystemPicture(lpCursorName);
}

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
  return hInstance ? nullptr : SystemPicture(lpIconName);
}

}  // extern "C"
