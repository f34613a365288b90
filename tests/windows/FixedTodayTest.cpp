// FixedToday in the cross build redirects this executable's import of GetLocalTime.
#include "win32util/FixedToday.h"
#include "win32util/ImportPatch.h"

#include <windows.h>

#include <gtest/gtest.h>

// Imported from the probe DLL, which has its own import of GetLocalTime. Calling it shows whether
// the redirection reaches beyond the executable.
extern "C" __declspec(dllimport) void ProbeLocalTime(SYSTEMTIME *pst);

namespace {

struct FixedDate {
  int nYear, nMonth, nDay;
  // Counted from Sunday as 0, as in SYSTEMTIME: 15 June 2003 is a Sunday, 29 February 2000 a
  // Tuesday (2).
  WORD wDayOfWeek;
};

TEST(FixedToday, ReportsTheDateWithItsWeekday) {
  const FixedDate aDates[] = {
      {2003, 6, 15, 0}, {2000, 2, 29, 2}, {2003, 1, 1, 3}, {1999, 12, 31, 5}, {2024, 3, 2, 6},
  };
  for (const FixedDate &date : aDates) {
    FixedToday today(date.nYear, date.nMonth, date.nDay);
    SYSTEMTIME st{};
    GetLocalTime(&st);
    EXPECT_EQ(st.wYear, date.nYear);
    EXPECT_EQ(st.wMonth, date.nMonth);
    EXPECT_EQ(st.wDay, date.nDay);
    EXPECT_EQ(st.wDayOfWeek, date.wDayOfWeek)
        << date.nYear << "-" << date.nMonth << "-" << date.nDay;
  }
}

TEST(FixedToday, ReachesTheBuildsOwnDlls) {
  FixedToday today(2003, 6, 15);
  SYSTEMTIME st{};
  ProbeLocalTime(&st);
  EXPECT_EQ(st.wYear, 2003);
  EXPECT_EQ(st.wMonth, 6);
  EXPECT_EQ(st.wDay, 15);
}

// The address a module calls for GetLocalTime, read by patching it onto itself.
void *CurrentGetLocalTime(HMODULE hModule) {
  // The import holds null until the second call puts the address back, so nothing may call
  // GetLocalTime through this module in between.
  void *pCurrent = PatchImport(hModule, "kernel32.dll", "GetLocalTime", nullptr);
  PatchImport(hModule, "kernel32.dll", "GetLocalTime", pCurrent);
  return pCurrent;
}

TEST(FixedToday, RestoresTheRealClockWhenTheLastOneEnds) {
  void *pReal = reinterpret_cast<void *>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetLocalTime"));
  ASSERT_NE(pReal, nullptr);
  const HMODULE ahModules[] = {GetModuleHandleA(nullptr), GetModuleHandleA("clock_probe.dll")};
  // Both modules must start on the real function, or the comparisons below would prove nothing.
  for (HMODULE hModule : ahModules) ASSERT_EQ(CurrentGetLocalTime(hModule), pReal);
  {
    FixedToday outer(2003, 6, 15);
    {
      FixedToday inner(2004, 2, 29);
    }
    SYSTEMTIME st{};
    GetLocalTime(&st);
    // Ending the inner object neither restores the real clock nor brings back the outer date: the
    // year stays 2004, not 2003.
    EXPECT_EQ(st.wYear, 2004) << "the outer object still redirects";
    for (HMODULE hModule : ahModules) EXPECT_NE(CurrentGetLocalTime(hModule), pReal);
  }
  for (HMODULE hModule : ahModules) EXPECT_EQ(CurrentGetLocalTime(hModule), pReal);
}

TEST(ImportPatch, IgnoresWhatTheModuleDoesNotImport) {
  HMODULE hExe = GetModuleHandleA(nullptr);
  int nDummy = 0;
  // Null reports that no import matched. The address of nDummy merely serves as a non-null
  // replacement and is never called.
  EXPECT_EQ(PatchImport(hExe, "kernel32.dll", "NoSuchFunction", &nDummy), nullptr);
  EXPECT_EQ(PatchImport(hExe, "nosuch.dll", "GetLocalTime", &nDummy), nullptr);
  EXPECT_EQ(PatchImport(nullptr, "kernel32.dll", "GetLocalTime", &nDummy), nullptr);
}

}  // namespace
