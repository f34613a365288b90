/*
 * Exercises the in-memory file through its public calls: growth by a given step, seeking, a
 * caller's buffer with and without growth, handing the buffer over, and a growth that is made to
 * fail. Each case builds its own file and compares length, position and bytes with what it wrote.
 * Contents are mostly read back through ReadAll, which leaves the position at the end, so a write
 * that follows it appends.
 */
#include "afx/AfxTestControls.h"
#include <afx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string ReadAll(CFile &file) {
  file.SeekToBegin();
  std::string str(file.GetLength(), '\0');
  EXPECT_EQ(file.Read(str.data(), static_cast<UINT>(str.size())), str.size());
  return str;
}

TEST(CMemFileTest, GrowsToHoldWhatIsWritten) {
  // The writes below add up to 1798 bytes, so even the 1024 step has to grow more than once.
  for (UINT nGrowBytes : {1u, 7u, 1024u}) {
    CMemFile file(nGrowBytes);
    std::string strExpected;
    for (int i = 0; i < 40; ++i) {
      // Lengths run 0, 13, 26 up to 91, then wrap to 7 at i = 8: the first write is empty and
      // later ones end between multiples of the step.
      const std::string strPiece(static_cast<size_t>(i * 13 % 97), static_cast<char>('a' + i % 26));
      file.Write(strPiece.data(), static_cast<UINT>(strPiece.size()));
      strExpected += strPiece;
    }
    EXPECT_EQ(file.GetLength(), strExpected.size());
    EXPECT_EQ(file.GetPosition(), strExpected.size());
    EXPECT_EQ(ReadAll(file), strExpected) << "step " << nGrowBytes;
  }
}

TEST(CMemFileTest, SeekClampsAndGapsReadAsZero) {
  CMemFile file(16);
  file.Write("abcd", 4);
  // 4 - 10 would be -6; the position stops at 0 instead.
  EXPECT_EQ(file.Seek(-10, CFile::current), 0u);
  EXPECT_EQ(file.Seek(-1, CFile::end), 3u);
  EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
  EXPECT_EQ(file.Seek(5, CFile::current), 7u);
  EXPECT_EQ(file.GetLength(), 4u);  // seeking alone does not extend
  char ch = 'x';
  EXPECT_EQ(file.Read(&ch, 1), 0u);
  // Writing at position 7 makes the file 8 bytes long, and the gap at 4 to 6 must read as zero.
  // The expected string is given its length because a plain literal would end at the first zero
  // byte.
  file.Write("z", 1);
  EXPECT_EQ(ReadAll(file), std::string("abcd\0\0\0z", 8));
}

TEST(CMemFileTest, CallersBufferWithoutGrowth) {
  BYTE ab[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
  CMemFile file(ab, sizeof ab);
  EXPECT_EQ(file.GetLength(), 6u);
  char ach[4] = {};
  EXPECT_EQ(file.Read(ach, 4), 4u);
  EXPECT_EQ(std::string(ach, 4), "abcd");
  // Only two of the six bytes are left: a short count, not an exception.
  EXPECT_EQ(file.Read(ach, 4), 2u);
  EXPECT_EQ(file.Read(ach, 4), 0u);

  file.Seek(1, CFile::begin);
  file.Write("XY", 2);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(ab), 6), "aXYdef");

  // Past the end: refused whole, neither buffer nor length change.
  file.Seek(4, CFile::begin);
  try {
    file.Write("123", 3);
    FAIL() << "no exception";
  } catch (const CFileException &e) {
    EXPECT_EQ(e.m_cause, CFileException::diskFull);
  }
  EXPECT_EQ(file.GetLength(), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(ab), 6), "aXYdef");
  // Seeking past a fixed buffer is allowed; it is the write there that throws, even for a single
  // byte.
  file.Seek(100, CFile::begin);
  EXPECT_THROW(file.Write("1", 1), CFileException);
  file.Close();
  EXPECT_EQ(file.GetLength(), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(ab), 6), "aXYdef");  // still the caller's
}

TEST(CMemFileTest, CallersBufferWithGrowthMovesToItsOwn) {
  BYTE ab[4] = {'a', 'b', 'c', 'd'};
  CMemFile file(ab, sizeof ab, 16);
  file.Seek(2, CFile::begin);
  // Bytes 2 to 5 need 6 bytes where the caller's buffer has 4. The contents move to a new buffer
  // before anything is written, so even "cd" stays intact in the array.
  file.Write("WXYZ", 4);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(ab), 4), "abcd");
  EXPECT_EQ(ReadAll(file), "abWXYZ");
  BYTE *lpOwn = file.Detach();
  // Fatal on purpose: going on would pass the stack array to free().
  ASSERT_NE(lpOwn, ab);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(lpOwn), 6), "abWXYZ");
  free(lpOwn);
}

TEST(CMemFileTest, DetachHandsOverTheBuffer) {
  CMemFile file(1024);
  file.Write("settings", 8);
  // Taken before Detach, which resets the length to 0.
  const ULONG_PTR nLength = file.GetLength();
  BYTE *lpBuffer = file.Detach();
  ASSERT_NE(lpBuffer, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(lpBuffer), nLength), "settings");
  EXPECT_EQ(file.GetLength(), 0u);
  EXPECT_EQ(file.GetPosition(), 0u);
  free(lpBuffer);
  // The file can be used again and frees its new buffer itself.
  file.Write("again", 5);
  EXPECT_EQ(ReadAll(file), "again");
}

TEST(CMemFileTest, GrowthMadeToFailThrowsAndKeepsWhatTheFileHeld) {
  CMemFile file(4);
  // Four bytes fill the first step exactly, so the fifth needs the second growth, the one armed to
  // fail.
  AfxFailMemFileGrowthAfter(2);
  file.Write("abcd", 4);  // the first growth still succeeds
  bool bThrown = false;
  try {
    file.Write("e", 1);
  } catch (const CFileException &e) {
    bThrown = e.m_cause == CFileException::diskFull;
  }
  EXPECT_TRUE(bThrown);
  EXPECT_EQ(ReadAll(file), "abcd");
  file.Write("e", 1);  // disarmed again
  EXPECT_EQ(ReadAll(file), "abcde");
}

}  // namespace
