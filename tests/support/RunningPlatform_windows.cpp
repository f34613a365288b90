// Wine's ntdll exports its version; the system's does not.
#include <windows.h>

#include "KnownDifference.h"

ETestPlatform RunningPlatform() {
  HMODULE hNtdll = GetModuleHandleA("ntdll.dll");
  return hNtdll && GetProcAddress(hNtdll, "wine_get_version") ? ETestPlatform::kWine : ETestPlatform::kNone;
}
