/*
 * Checks CArchive's byte format, its refusal of lengths the data cannot back, and its buffering,
 * by storing into and loading from files in memory. A storing test closes the archive before it
 * looks at the file, because data may wait in the archive's buffer until then. Failures are
 * compared by cause through one helper, and a recording file together with the allocation probe
 * shows how much was read or allocated on the way.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationProbe.h"

namespace {

using Bytes = std::vector<BYTE>;

// Leaves the position at the end of the file, so callers seek back to the beginning before loading
// from it.
Bytes Contents(CMemFile &file) {
  Bytes bytes(file.GetLength());
  file.SeekToBegin();
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// A file over fixed bytes that remembers the largest single read asked of it.
class CReadRecordingFile : public CMemFile {
 public:
  explicit CReadRecordingFile(Bytes bytes) : m_bytes(std::move(bytes)) {
    // The base class is constructed before m_bytes, so the buffer can be attached only here in the
    // body. The file reads straight from m_bytes, which must therefore not be resized afterwards.
    Attach(m_bytes.data(), static_cast<UINT>(m_bytes.size()));
  }
  UINT Read(void *lpBuf, UINT nCount) override {
    if (nCount > m_nLargestRead) m_nLargestRead = nCount;
    return CMemFile::Read(lpBuf, nCount);
  }
  Bytes m_bytes;
  UINT m_nLargestRead = 0;
};

// Turns the outcome of fn into a value to compare, with none for a normal return. Exceptions of
// other types pass through and fail the test.
template <typename Fn>
int CauseOf(Fn fn) {
  try {
    fn();
  } catch (const CArchiveException &e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

TEST(CArchiveTest, IntegersAreLittleEndianOfTheirWidth) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // The operand's type decides the width: 1 + 2 + 2 + 4 + 4 + 4 + 4 = 21 bytes. The int -5
    // becomes FB FF FF FF and the colour 0x808000 becomes 00 80 80 00.
    ar << BYTE{0xA1} << WORD{0xB2C3} << static_cast<short>(-2) << DWORD{0xDEADBEEF} << -5
       << static_cast<LONG>(0x01020304) << COLORREF{0x808000};
    ar.Close();
  }
  EXPECT_EQ(Contents(file), (Bytes{0xA1, 0xC3, 0xB2, 0xFE, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE, 0xFB, 0xFF,
                                  0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x80, 0x80, 0x00}));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  BYTE b = 0;
  WORD w = 0;
  short s = 0;
  DWORD dw = 0;
  int n = 0;
  LONG l = 0;
  COLORREF cr = 0;
  ar >> b >> w >> s >> dw >> n >> l >> cr;
  EXPECT_EQ(b, 0xA1);
  EXPECT_EQ(w, 0xB2C3);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(dw, 0xDEADBEEFu);
  EXPECT_EQ(n, -5);
  EXPECT_EQ(l, 0x01020304);
  EXPECT_EQ(cr, 0x808000u);
  EXPECT_EQ(ar.GetBytesLeft(), 0u);
}

TEST(CArchiveTest, StringPrefixForms) {
  struct Case {
    int nLength;
    Bytes prefix;
  };
  // One byte holds a length up to 254. FF announces a WORD, used up to 0xFFFD, and FF FF FF
  // announces a DWORD. 0xFFFE already needs the longest form, since FF FE FF marks a Unicode
  // string.
  const Case aCases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {256, {0xFF, 0x00, 0x01}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
  };
  for (const Case &c : aCases) {
    CString str;
    // The pattern repeats every 23 characters, which does not divide the 64-byte buffer, so a lost
    // or doubled buffer would change the text.
    for (int i = 0; i < c.nLength; ++i) str += static_cast<char>('A' + i % 23);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store, 64);  // smaller than most strings: spans flushes
      ar << str;
      ar.Close();
    }
    const Bytes bytes = Contents(file);
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.nLength) << c.nLength;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.nLength;

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 64);
    // Starts filled to show that loading replaces the text, even when the stored string is empty.
    CString strLoaded("old");
    ar >> strLoaded;
    EXPECT_TRUE(strLoaded == str) << c.nLength;
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
  }
}

TEST(CArchiveTest, BadStringPrefixesFailBeforeAllocating) {
  struct Case {
    Bytes bytes;
    int nCause;
  };
  // The lengths claimed are 5 with 4 bytes left, 256 with 1 left, 0x7FFFFFF0 with 2 left and
  // 0xFFFFFFFF with none left. The last of these would be -1 in a signed int and must not slip
  // below the limit that way.
  const Case aCases[] = {
      {{0x05, 'a', 'b', 'c', 'd'}, CArchiveException::endOfFile},
      {{0xFF, 0x00, 0x01, 'a'}, CArchiveException::endOfFile},
      {{0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a', 'b'}, CArchiveException::endOfFile},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, CArchiveException::endOfFile},
      {{0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0}, CArchiveException::badSchema},
      {{0xFF, 0x10}, CArchiveException::endOfFile},  // the prefix itself is cut
  };
  for (const Case &c : aCases) {
    CReadRecordingFile file(c.bytes);
    CArchive ar(&file, CArchive::load);
    CString str("kept");
    // Constructed after the file, the archive and the string, so that their own allocations do not
    // count towards the bound.
    AllocationProbe probe;
    EXPECT_EQ(CauseOf([&] { ar >> str; }), c.nCause);
    EXPECT_LT(probe.Largest(), 4096u);
    EXPECT_EQ(str, "kept");
  }
}

TEST(CArchiveTest, ReadingPastTheEndFails) {
  CReadRecordingFile file({1, 2, 3});
  CArchive ar(&file, CArchive::load);
  int n = 7;
  EXPECT_EQ(CauseOf([&] { ar >> n; }), CArchiveException::endOfFile);
  EXPECT_EQ(n, 7);
  BYTE ab[4] = {};
  // ReadExactly is all or nothing, whereas Read below delivers the 3 bytes there are and reports
  // that number.
  EXPECT_EQ(CauseOf([&] { ar.ReadExactly(ab, 4); }), CArchiveException::endOfFile);
  EXPECT_EQ(ar.GetBytesLeft(), 3u);  // a refused read consumes nothing
  EXPECT_EQ(ar.Read(ab, 4), 3u);
  EXPECT_EQ(ab[2], 3);
  EXPECT_EQ(CauseOf([&] { ar >> ab[0]; }), CArchiveException::endOfFile);
}

TEST(CArchiveTest, CountsMustFitInWhatIsLeft) {
  CReadRecordingFile file(Bytes(7, 0));
  CArchive ar(&file, CArchive::load);
  // The product of count and size is held against the 7 bytes left: 3 * 2 = 6 fits, 4 * 2 = 8 does
  // not. 0x7FFFFFFF * 2 would be -2 in a signed 32-bit int, so the check must not wrap, and a
  // negative count is refused as well.
  struct {
    LONG_PTR nCount;
    UINT nElementSize;
    int nCause;
  } const cases[] = {
      {0, 2, CArchiveException::none},      {3, 2, CArchiveException::none},
      {4, 2, CArchiveException::endOfFile}, {-1, 2, CArchiveException::endOfFile},
      {7, 1, CArchiveException::none},      {8, 1, CArchiveException::endOfFile},
      {LONG_PTR{0x7FFFFFFF}, 2, CArchiveException::endOfFile},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CauseOf([&] { ar.CheckCount(c.nCount, c.nElementSize); }), c.nCause) << c.nCount;
  EXPECT_EQ(ar.GetBytesLeft(), 7u);  // checking consumes nothing
}

TEST(CArchiveTest, CloseGivesBackWhatWasNotConsumed) {
  Bytes bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i);
  struct Case {
    int nBufSize;
    UINT nConsumed;
  };
  // The archive reads ahead, so Close must move the file back to the first unconsumed byte. If a
  // 16-byte buffer is filled twice to deliver 20 bytes, the file stands at 32 and has to go back
  // 12. The other pairs cover nothing consumed, a buffer used up exactly, and the end of the data.
  const Case aCases[] = {{4096, 0}, {4096, 10}, {16, 20}, {16, 16}, {7, 299}, {4096, 300}};
  for (const Case &c : aCases) {
    CReadRecordingFile file(bytes);
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load, c.nBufSize);
    Bytes got(c.nConsumed);
    ar.ReadExactly(got.data(), c.nConsumed);
    // Counts what is still buffered as well as what is still in the file.
    EXPECT_EQ(ar.GetBytesLeft(), 300u - c.nConsumed);
    ar.Close();
    EXPECT_EQ(file.GetPosition(), c.nConsumed) << c.nBufSize << " / " << c.nConsumed;
    EXPECT_LE(file.m_nLargestRead, static_cast<UINT>(c.nBufSize));
    // back() on an empty vector is undefined. The expected value wraps as the data does: after 299
    // bytes the last one is 298 mod 256 = 42.
    if (c.nConsumed > 0) {
      EXPECT_EQ(got.back(), static_cast<BYTE>(c.nConsumed - 1));
    }
  }
}

TEST(CArchiveTest, LargeBlocksPassInBufferSizedPieces) {
  Bytes bytes(10000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i * 7);
  CMemFile fileOut;
  {
    CArchive ar(&fileOut, CArchive::store, 256);
    // The block is far larger than the buffer, and the single byte stored after it must still land
    // behind it, at offset 9999.
    ar.Write(bytes.data(), 9999);
    ar << bytes.back();
    ar.Close();
  }
  ASSERT_EQ(Contents(fileOut), bytes);

  CReadRecordingFile file(bytes);
  CArchive ar(&file, CArchive::load, 256);
  Bytes got(bytes.size());
  ar.ReadExactly(got.data(), 10000);
  EXPECT_EQ(got, bytes);
  EXPECT_LE(file.m_nLargestRead, 256u);
}

TEST(CArchiveTest, StoringIntoAFullFileFailsOnCloseAndNeverInTheDestructor) {
  BYTE ab[4] = {};
  CMemFile file(ab, sizeof ab);
  {
    CArchive ar(&file, CArchive::store);
    // Both ints, 8 bytes in all, fit in the archive's buffer, so nothing fails here. Only writing
    // them out meets the file's 4-byte limit. The destructor then runs on an archive whose Close
    // has thrown and must stay quiet too.
    ar << 1 << 2;
    EXPECT_THROW(ar.Close(), CFileException);
  }
  {
    CArchive ar(&file, CArchive::store);
    ar << 1 << 2;
  }  // destroyed unclosed: the failure stays inside
}

TEST(CArchiveTest, DirectionIsEnforced) {
  CMemFile file;
  CArchive arStore(&file, CArchive::store);
  EXPECT_TRUE(arStore.IsStoring());
  BYTE b = 0;
  // The cause names the mode the archive is in, not the operation that was tried: reading from a
  // storing archive gives writeOnly.
  EXPECT_EQ(CauseOf([&] { arStore.Read(&b, 1); }), CArchiveException::writeOnly);
  CArchive arLoad(&file, CArchive::load);
  EXPECT_TRUE(arLoad.IsLoading());
  EXPECT_EQ(CauseOf([&] { arLoad.Write(&b, 1); }), CArchiveException::readOnly);
  EXPECT_EQ(arLoad.GetFile(), &file);
}

}  // namespace
