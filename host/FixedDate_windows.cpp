// Windows has no clock to set for one process: the modules that came with the program (the
// plug-in above all, loaded by now) get their import of kernel32!GetLocalTime redirected.
#include "FixedDate.h"

#include <windows.h>

#include "ImportPatch.h"

namespace {

SYSTEMTIME g_stFixed;

VOID WINAPI FixedGetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) *lpSystemTime = g_stFixed;
}

}  // namespace

void FixLocalDate(int nYear, int nMonth, int nDay) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(nYear);
  st.wMonth = static_cast<WORD>(nMonth);
  st.wDay = static_cast<WORD>(nDay);
  st.wHour = 12;
  // The round trip through a file time fills in the weekday.
  FILETIME ft;
  if (SystemTimeToFileTime(&st, &ft)) FileTimeToSystemTime(&ft, &st);
  g_stFixed = st;
  // Kept for the rest of the process; nothing is patched back.
  PATCHED_IMPORT aPatched[16];
  PatchOwnModulesImport("kernel32.dll", "GetLocalTime", reinterpret_cast<void *>(&FixedGetLocalTime),
                        aPatched, static_cast<int>(sizeof aPatched / sizeof aPatched[0]));
}
