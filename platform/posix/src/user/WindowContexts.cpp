// Device contexts of windows and of the screen. The screen has no surface here: drawing on it
// shows nothing, but its capabilities are those of a 96 dpi true-colour display.
#include "gdi/DeviceContexts.h"
#include "kernel/HandleFaults.h"
#include "user/WindowTree.h"

using namespace standin;

extern "C" {

HDC WINAPI GetDC(HWND hWnd) {
  std::shared_ptr<gdi::PixelBuffer> surface;
  if (hWnd && !user::GetWindowSurface(hWnd, surface)) return nullptr;
  gdi::GdiLock lock;
  return gdi::CreateContext(hWnd ? gdi::DcKind::Window : gdi::DcKind::Screen, std::move(surface));
}

int WINAPI ReleaseDC(HWND, HDC hDC) {
  gdi::GdiLock lock;
  gdi::DeviceContext *dc = gdi::Lookup<gdi::DeviceContext>(hDC);
  if (!dc) {
    gdi::CountBadDelete();
    if (gdi::WasDeleted(hDC)) ReportHandleFault("ReleaseDC of the released context %p", hDC);
    return 0;
  }
  if (dc->dcKind == gdi::DcKind::Memory) return 0;  // a memory context goes by DeleteDC
  gdi::DestroyContext(dc);
  return 1;
}

}  // extern "C"
