// Placeholder screen device context until the drawing layer lands: 96 dots per inch.
#include <windows.h>

namespace {
struct ScreenDC {
  int unused;
} g_screen;
}  // namespace

extern "C" {

HDC WINAPI GetDC(HWND) { return reinterpret_cast<HDC>(&g_screen); }

int WINAPI ReleaseDC(HWND, HDC) { return 1; }

int WINAPI GetDeviceCaps(HDC, int index) {
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case BITSPIXEL: return 32;
    default: return 0;
  }
}

}  // extern "C"
