// Controls only the stand-in has: failure injection, a fixed clock, handle checks.
#include <gtest/gtest.h>
#include <standin/standin.h>
#include <windows.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "HandleFaults.h"

namespace {

TEST(StandinKernelTest, InjectedFailureHitsTheNthAllocationAndLeavesTheBlock) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_NE(h, nullptr);
  const int nLive = StandinLiveGlobalBlocks();
  StandinFailGlobalAllocAfter(2);
  HGLOBAL hFirst = GlobalAlloc(GMEM_MOVEABLE, 4);  // the first one still succeeds
  EXPECT_NE(hFirst, nullptr);
  EXPECT_EQ(GlobalReAlloc(h, 64, GMEM_MOVEABLE), nullptr);  // the second fails
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(GlobalSize(h), 4u);  // and leaves the block as it was
  EXPECT_NE(GlobalReAlloc(h, 64, GMEM_MOVEABLE), nullptr);  // disarmed again
  GlobalFree(hFirst);
  GlobalFree(h);
  EXPECT_EQ(StandinLiveGlobalBlocks(), nLive - 1);
}

TEST(StandinKernelTest, EveryUseOfAFreedOrUnknownHandleIsOneFault) {
  const struct {
    const char *pszFunction;
    bool (*use)(HGLOBAL h);  // true when the call was refused as it must be
  } aCases[] = {
      {"GlobalFree", [](HGLOBAL h) { return GlobalFree(h) == h; }},
      {"GlobalLock", [](HGLOBAL h) { return GlobalLock(h) == nullptr; }},
      {"GlobalUnlock", [](HGLOBAL h) { return !GlobalUnlock(h); }},
      {"GlobalSize", [](HGLOBAL h) { return GlobalSize(h) == 0; }},
      {"GlobalReAlloc", [](HGLOBAL h) { return GlobalReAlloc(h, 8, GMEM_MOVEABLE) == nullptr; }},
  };
  ExpectHandleFaults(2 * static_cast<int>(std::size(aCases)));
  HGLOBAL hFreed = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_EQ(GlobalFree(hFreed), nullptr);
  const int nLive = StandinLiveGlobalBlocks();
  for (const auto &c : aCases) {
    for (HGLOBAL h : {hFreed, reinterpret_cast<HGLOBAL>(0x7FFF0123)}) {
      const LONG nFaults = StandinHandleFaults();
      SetLastError(ERROR_SUCCESS);
      EXPECT_TRUE(c.use(h)) << c.pszFunction << " " << h;
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << c.pszFunction << " " << h;
      EXPECT_EQ(StandinHandleFaults(), nFaults + 1) << c.pszFunction << " " << h;
    }
  }
  EXPECT_EQ(StandinLiveGlobalBlocks(), nLive);
  // Freeing null is allowed, and a live block's uses are no faults.
  const LONG nFaults = StandinHandleFaults();
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  EXPECT_NE(GlobalLock(h), nullptr);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalSize(h), 4u);
  EXPECT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(StandinHandleFaults(), nFaults);
}

TEST(StandinKernelTest, InjectedLockFailureHitsTheNthLockOfAMovableBlock) {
  HGLOBAL hMovable = GlobalAlloc(GMEM_MOVEABLE, 4);
  HGLOBAL hFixed = GlobalAlloc(GMEM_FIXED, 4);
  StandinFailGlobalLockAfter(2);
  EXPECT_EQ(GlobalLock(hFixed), hFixed);  // a fixed block is its address: it cannot fail
  EXPECT_NE(GlobalLock(hMovable), nullptr);
  GlobalUnlock(hMovable);
  EXPECT_EQ(GlobalLock(hMovable), nullptr);  // the second lock of a movable block
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISCARDED));
  EXPECT_FALSE(GlobalUnlock(hMovable));  // nothing was locked
  EXPECT_NE(GlobalLock(hMovable), nullptr);  // disarmed again
  GlobalUnlock(hMovable);
  GlobalFree(hFixed);
  GlobalFree(hMovable);
}

TEST(StandinKernelTest, LocalTimeCanBeFixedByCallOrEnvironment) {
  SYSTEMTIME fixed = {};
  fixed.wYear = 2003;
  fixed.wMonth = 6;
  fixed.wDay = 15;
  StandinSetLocalTime(&fixed);
  SYSTEMTIME st = {};
  GetLocalTime(&st);
  EXPECT_EQ(st.wYear, 2003);
  EXPECT_EQ(st.wMonth, 6);
  EXPECT_EQ(st.wDay, 15);
  EXPECT_EQ(st.wDayOfWeek, 0);  // a Sunday
  StandinSetLocalTime(nullptr);

  setenv("ORVOCAL_TODAY", "2009-02-01", 1);
  GetLocalTime(&st);
  EXPECT_EQ(st.wYear, 2009);
  EXPECT_EQ(st.wMonth, 2);
  EXPECT_EQ(st.wDay, 1);
  // A malformed value is ignored and the real clock answers: never month 13.
  setenv("ORVOCAL_TODAY", "2009-13-01", 1);
  GetLocalTime(&st);
  EXPECT_GE(st.wMonth, 1);
  EXPECT_LE(st.wMonth, 12);
  unsetenv("ORVOCAL_TODAY");
}

// Opening a FIFO that has no writer would wait for one; it is refused at once, like every file
// that is not a regular one, and leaves no handle behind.
TEST(StandinKernelTest, OnlyRegularFilesOpen) {
  const std::string strFifo =
      (std::filesystem::temp_directory_path() / ("orvo_fifo_" + std::to_string(getpid()))).string();
  ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
  const int nLive = StandinLiveFiles();
  for (const char *pszPath : {strFifo.c_str(), "/dev/null"}) {
    EXPECT_EQ(CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL),
              INVALID_HANDLE_VALUE)
        << pszPath;
  }
  EXPECT_EQ(StandinLiveFiles(), nLive);
  unlink(strFifo.c_str());
}

}  // namespace
