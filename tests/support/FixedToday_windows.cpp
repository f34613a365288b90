// The Windows build has no stand-in to ask: every module of the build's own that is loaded
// (the test executable, with the product code linked in, and the plug-in DLL when a test links
// it) gets its import of kernel32!GetLocalTime redirected for the scope. System DLLs keep theirs.
#include "FixedToday.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

#include "ImportPatch.h"

namespace {

SYSTEMTIME g_stFixed;

struct CPatchedModule {
  HMODULE hModule;
  void *pfnOriginal;
};
CPatchedModule g_aPatched[32];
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

bool IsSystemModule(const char *pszPath) {
  char szWindows[MAX_PATH];
  const UINT nLength = GetWindowsDirectoryA(szWindows, MAX_PATH);
  return nLength > 0 && nLength < MAX_PATH && _strnicmp(pszPath, szWindows, nLength) == 0;
}

void Patch(HMODULE hModule) {
  if (g_nPatched == static_cast<int>(sizeof g_aPatched / sizeof g_aPatched[0])) return;
  void *pfnOriginal = PatchImport(hModule, "kernel32.dll", "GetLocalTime",
                                  reinterpret_cast<void *>(&FixedGetLocalTime));
  if (pfnOriginal) g_aPatched[g_nPatched++] = {hModule, pfnOriginal};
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

  HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  if (hSnapshot == INVALID_HANDLE_VALUE) {
    Patch(GetModuleHandleA(nullptr));
    return;
  }
  MODULEENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL bMore = Module32First(hSnapshot, &entry); bMore;
       bMore = Module32Next(hSnapshot, &entry)) {
    if (!IsSystemModule(entry.szExePath)) Patch(entry.hModule);
  }
  CloseHandle(hSnapshot);
}

FixedToday::~FixedToday() {
  if (--g_nAlive > 0) return;
  while (g_nPatched > 0) {
    const CPatchedModule &patched = g_aPatched[--g_nPatched];
    PatchImport(patched.hModule, "kernel32.dll", "GetLocalTime", patched.pfnOriginal);
  }
}
