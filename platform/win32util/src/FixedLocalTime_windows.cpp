// Windows has no clock to set for one process: every module of the program's own that is loaded
// (the program, with the product code linked in, and the plug-in once a host has loaded it)
// gets its import of kernel32!GetLocalTime redirected. System DLLs keep theirs.
#include "win32util/FixedLocalTime.h"

#include "win32util/ImportPatch.h"

namespace {

SYSTEMTIME g_stFixed;
PATCHED_IMPORT g_aPatched[32];
int g_nPatched;

VOID WINAPI FixedGetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) *lpSystemTime = g_stFixed;
}

}  // namespace

bool SetFixedLocalTime(const SYSTEMTIME &st, bool bFirst) {
  g_stFixed = st;
  if (bFirst)
    g_nPatched = PatchOwnModulesImport("kernel32.dll", "GetLocalTime", reinterpret_cast<void *>(&FixedGetLocalTime),
                                       g_aPatched, static_cast<int>(sizeof g_aPatched / sizeof g_aPatched[0]));
  return g_nPatched > 0;
}

void ResetLocalTime() {
  while (g_nPatched > 0) {
    const PATCHED_IMPORT &patched = g_aPatched[--g_nPatched];
    PatchImport(patched.hModule, "kernel32.dll", "GetLocalTime", patched.pOriginal);
  }
}
