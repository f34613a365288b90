// The common controls' start-up: the classes are there from the start, so it has nothing to do.
#include <commctrl.h>

extern "C" {

VOID WINAPI InitCommonControls(void) {}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX *picce) {
  return picce && picce->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

}  // extern "C"
