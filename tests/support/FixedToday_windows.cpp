// The Windows build has no stand-in to ask: every module of the build's own that is loaded
// (the test executable, with the product code linked in, and the plug-in DLL when a test links
// it) gets its import of kernel32!GetLocalTime redirected for the scope. System DLLs keep theirs.
#include "FixedToday.h"

#include <windows.h>

#include "ImportPatch.h"

namespace {

SYSTEMTIME g_stFixed;

PATCHED_IMPORT g_aPatched[32];
int g_nPatched;
// Nested objects share one redirection; the latest date holds until the outermost ends.
int g_nAlive;

VOID WINAPI FixedGetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) *lpSystemTime = g_stFixed;
}

// Sunday 0 .. Saturday 6, Gregorian calendar.
WORD WeekdayOf(int year, int month, int day) {
  static const int aMonthShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) --year;
  return static_cast<WORD>(
      (year + year / 4 - year / 100 + year / 400 + aMonthShift[month - 1] + day) % 7);
}

}  // namespace

FixedToday::FixedToday(int year, int month, int day) {
  g_stFixed = SYSTEMTIME{};
  g_stFixed.wYear = static_cast<WORD>(year);
  g_stFixed.wMonth = static_cast<WORD>(month);
  g_stFixed.wDay = static_cast<WORD>(day);
  g_stFixed.wDayOfWeek = WeekdayOf(year, month, day);
  g_stFixed.wHour = 12;
  if (g_nAlive++ > 0) return;
  g_nPatched = PatchOwnModulesImport("kernel32.dll", "GetLocalTime",
                                     reinterpret_cast<void *>(&FixedGetLocalTime), g_aPatched,
                                     static_cast<int>(sizeof g_aPatched / sizeof g_aPatched[0]));
}

FixedToday::~FixedToday() {
  if (--g_nAlive > 0) return;
  while (g_nPatched > 0) {
    const PATCHED_IMPORT &patched = g_aPatched[--g_nPatched];
    PatchImport(patched.hModule, "kernel32.dll", "GetLocalTime", patched.pOriginal);
  }
}
