/*
 * Checks both meanings of the number GetCurrentDirectoryA returns, and that a change of directory
 * takes effect, fails cleanly for a missing folder and can be undone.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

TEST(CurrentDirectoryTest, ReportsTheLengthOrTheSizeNeeded) {
  char szPath[MAX_PATH * 4];
  const DWORD nLength = GetCurrentDirectoryA(sizeof szPath, szPath);
  ASSERT_GT(nLength, 0u);
  ASSERT_LT(nLength, sizeof szPath);
  EXPECT_EQ(std::string(szPath).size(), nLength);

  // Too small a buffer: the size needed, terminator included.
  char szSmall[2];
  // On success the terminator is not counted, on a short buffer it is: hence one more than
  // nLength.
  EXPECT_EQ(GetCurrentDirectoryA(sizeof szSmall, szSmall), nLength + 1);
}

TEST(CurrentDirectoryTest, SetAndRestore) {
  char szSaved[MAX_PATH * 4];
  ASSERT_GT(GetCurrentDirectoryA(sizeof szSaved, szSaved), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(".."));
  char szParent[MAX_PATH * 4];
  ASSERT_GT(GetCurrentDirectoryA(sizeof szParent, szParent), 0u);
  EXPECT_NE(std::string(szParent), std::string(szSaved));
  EXPECT_FALSE(SetCurrentDirectoryA("no such folder here"));
  // The current directory belongs to the whole process, so a later test would otherwise start in
  // the parent.
  ASSERT_TRUE(SetCurrentDirectoryA(szSaved));
  char szBack[MAX_PATH * 4];
  ASSERT_GT(GetCurrentDirectoryA(sizeof szBack, szBack), 0u);
  EXPECT_EQ(std::string(szBack), std::string(szSaved));
}

}  // namespace
