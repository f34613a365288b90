// Files opened for reading: what the layout needs to look at a background file before loading
// it, checked against the stand-in and, under Wine, the real API.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempPath.h"

namespace {

// Gives each test a ten-byte file of its own, made before the body runs and removed after it. The
// digits make a position in the file readable from the content.
class FileReadingTest : public ::testing::Test {
 protected:
  FileReadingTest() : m_path(UniqueTempPath("orvo_file_reading", ".bin")) {
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // a test opens it.
    std::ofstream(m_path, std::ios::binary) << "0123456789";
  }
  ~FileReadingTest() override {
    // With an error code remove does not throw, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
  }
  HANDLE Open(const std::string &strPath) const {
    return CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, NULL);
  }
  std::filesystem::path m_path;
};

TEST_F(FileReadingTest, ReadsToTheEndAndNoFurther) {
  HANDLE hFile = Open(m_path.string());
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileType(hFile), static_cast<DWORD>(FILE_TYPE_DISK));
  char ach[8] = {};
  DWORD dwRead = 0;
  ASSERT_TRUE(ReadFile(hFile, ach, 4, &dwRead, NULL));
  EXPECT_EQ(dwRead, 4u);
  EXPECT_EQ(std::string(ach, 4), "0123");
  // Four of the ten bytes are gone, so a request for eight yields six and still succeeds.
  ASSERT_TRUE(ReadFile(hFile, ach, 8, &dwRead, NULL));
  EXPECT_EQ(dwRead, 6u) << "the rest";
  EXPECT_EQ(std::string(ach, 6), "456789");
  // The end of the file shows as success with a count of 0, not as a failure.
  ASSERT_TRUE(ReadFile(hFile, ach, 8, &dwRead, NULL));
  EXPECT_EQ(dwRead, 0u) << "at the end";
  EXPECT_TRUE(CloseHandle(hFile));
}

TEST_F(FileReadingTest, InformationGivesSizeAndModificationTime) {
  // 2003-11-03 00:00:00 UTC in seconds since 1970, and as a FILETIME.
  const auto time = std::filesystem::file_time_type::clock::from_sys(
      std::chrono::sys_seconds(std::chrono::seconds(1067817600)));
  std::filesystem::last_write_time(m_path, time);
  HANDLE hFile = Open(m_path.string());
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
  BY_HANDLE_FILE_INFORMATION info = {};
  ASSERT_TRUE(GetFileInformationByHandle(hFile, &info));
  EXPECT_EQ(info.nFileSizeHigh, 0u);
  EXPECT_EQ(info.nFileSizeLow, 10u);
  const unsigned long long nTicks =
      static_cast<unsigned long long>(info.ftLastWriteTime.dwHighDateTime) << 32 | info.ftLastWriteTime.dwLowDateTime;
  // A FILETIME counts 100 ns ticks from 1601: the seconds from 1601 to 1970 are added, then
  // multiplied by ten million ticks a second.
  EXPECT_EQ(nTicks, (1067817600ULL + 11644473600ULL) * 10000000ULL);
  EXPECT_TRUE(CloseHandle(hFile));
}

TEST_F(FileReadingTest, WhatIsNoFileGivesNoHandle) {
  // Cleared first, so that the code checked below comes from this open and not from an earlier
  // call.
  SetLastError(0);
  EXPECT_EQ(Open((m_path.parent_path() / "orvo no such file.bin").string()), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(Open(m_path.parent_path().string()), INVALID_HANDLE_VALUE) << "a directory";
  HANDLE hFile = Open(m_path.string());
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(hFile));
  EXPECT_FALSE(CloseHandle(hFile)) << "closed twice";
}

}  // namespace
