// Controls only the stand-in has: failure injection, a fixed clock, handle checks.
#include <gtest/gtest.h>
#include <standin/standin.h>
#include <windows.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

TEST(StandinKernelTest, StaleHandlesAreRefused) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_EQ(GlobalFree(h), h);  // a second free is refused, not repeated
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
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
