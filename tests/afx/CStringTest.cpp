/*
 * Pins down CString's behaviour on text in the Japanese double-byte code page, where lengths and
 * positions count bytes and a trail byte may equal an ASCII character. The tests also cover
 * out-of-range arguments, which are clamped or ignored, and edits whose source lies inside the
 * string being changed.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Passes the length explicitly so that embedded null bytes survive the comparison.
std::string Bytes(const CString &str) { return std::string(static_cast<LPCSTR>(str), str.GetLength()); }

TEST(CStringTest, LengthsCountCodePageBytes) {
  const CString strEra("平成15年");
  EXPECT_EQ(strEra.GetLength(), 8);
  // Three double-byte characters and two digits make 3 * 2 + 2 = 8 bytes. The literal is split
  // because a hex escape would otherwise swallow the digits 15.
  EXPECT_EQ(Bytes(strEra), "\x95\xbd\x90\xac" "15" "\x94\x4e");
  EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
  EXPECT_EQ(Bytes(CString("abcdef", 3)), "abc");
  EXPECT_EQ(Bytes(CString("ab\0cd", 5)), std::string("ab\0cd", 5));
  EXPECT_EQ(Bytes(CString('x', 3)), "xxx");
  EXPECT_TRUE(CString('x', -1).IsEmpty());
}

TEST(CStringTest, FormatTakesAnyLength) {
  CString str;
  str.Format("%d年%02d月", 2003, 6);
  EXPECT_EQ(str, "2003年06月");
  str.Format("%s|%-5s|%c|%x", "ab", "cd", 'Z', 255u);
  EXPECT_EQ(str, "ab|cd   |Z|ff");

  const std::string strLong(10000, 'q');
  str.Format("<%s>", strLong.c_str());
  EXPECT_EQ(str.GetLength(), 10002);
  EXPECT_EQ(Bytes(str), "<" + strLong + ">");

  // The argument may be the string being formatted.
  str = "self";
  // Both arguments point into the buffer that receives the result, so the new text must be
  // complete before the old is overwritten or freed. The casts are needed because a class object
  // cannot stand in for a %s pointer.
  str.Format("%s-%s", static_cast<LPCSTR>(str), static_cast<LPCSTR>(str));
  EXPECT_EQ(str, "self-self");
}

TEST(CStringTest, TrimRemovesOnlyAsciiWhiteSpace) {
  struct Case {
    const char *pszIn, *pszLeft, *pszRight;
  };
  // Each row holds the input, the result of TrimLeft and the result of TrimRight. Control
  // characters outside the six listed, such as 1F and 7F, stay.
  const Case aCases[] = {
      {"", "", ""},
      {"abc", "abc", "abc"},
      {" \t\n\v\f\rab c \t\n\v\f\r", "ab c \t\n\v\f\r", " \t\n\v\f\rab c"},
      {"   ", "", ""},
      {"　全角　", "　全角　", "　全角　"},  // an ideographic space is no white space
      {"\x1f" "a\x7f", "\x1f" "a\x7f", "\x1f" "a\x7f"},
  };
  for (const Case &c : aCases) {
    CString strLeft(c.pszIn), strRight(c.pszIn);
    strLeft.TrimLeft();
    strRight.TrimRight();
    EXPECT_EQ(strLeft, c.pszLeft) << '"' << c.pszIn << '"';
    EXPECT_EQ(strRight, c.pszRight) << '"' << c.pszIn << '"';
  }
}

TEST(CStringTest, CompareIsBytewise) {
  struct Case {
    const char *pszA, *pszB;
    int nSign;
  };
  // With signed chars, 82 would be -126 and sort before 'z', reversing the last case.
  const Case aCases[] = {
      {"abc", "abc", 0}, {"abc", "abd", -1}, {"ab", "abc", -1}, {"", "", 0},
      {"B", "a", -1},    // upper case sorts before lower case
      {"\x82\xa0", "z", 1},  // bytes above 0x7F compare unsigned
  };
  for (const Case &c : aCases) {
    const int nResult = CString(c.pszA).Compare(c.pszB);
    // Reduces the result to -1, 0 or 1, since only its sign matters.
    EXPECT_EQ((nResult > 0) - (nResult < 0), c.nSign) << c.pszA << " / " << c.pszB;
    EXPECT_EQ(CString(c.pszA) == CString(c.pszB), c.nSign == 0);
    EXPECT_EQ(CString(c.pszA) < CString(c.pszB), c.nSign < 0);
  }
  // The whole name is compared, not its ending: 'b' sorts after '.', hence the positive result.
  // Right(4) below isolates the extension first.
  EXPECT_GT(CString("Bitmap.BMP").CompareNoCase(".bmp"), 0);
  EXPECT_EQ(CString("Bitmap.BMP").Right(4).CompareNoCase(".bmp"), 0);
  // "ア" is 83 41: its trail byte is no letter 'A', so it does not fold to 83 61.
  EXPECT_NE(CString("ア").CompareNoCase("\x83\x61"), 0);
}

TEST(CStringTest, PiecesClampToTheString) {
  const CString str("0123456789");
  EXPECT_EQ(str.Left(3), "012");
  EXPECT_EQ(str.Left(50), "0123456789");
  EXPECT_EQ(str.Left(-1), "");
  EXPECT_EQ(str.Mid(7), "789");
  // The start is clamped to 0 and the count stays 2, so it is not shortened by the part that lay
  // before the string.
  EXPECT_EQ(str.Mid(-3, 2), "01");
  EXPECT_EQ(str.Mid(8, 10), "89");
  EXPECT_EQ(str.Mid(20, 2), "");
  EXPECT_EQ(str.Right(2), "89");
  EXPECT_EQ(str.Right(20), "0123456789");
  // Index 10 is the terminator, and an index outside the string also yields a null character.
  EXPECT_EQ(str.GetAt(10), '\0');
  EXPECT_EQ(str[-1], '\0');
}

TEST(CStringTest, FindStopsOnlyAtCharacterStarts) {
  // "ソ" is 83 5C: its trail byte is no backslash.
  EXPECT_EQ(CString("ソフト").Find('\\'), -1);
  // Stepping by characters skips the trail byte 5C at index 1 and finds the real backslash at 2.
  EXPECT_EQ(CString("ソ\\ト").Find('\\'), 2);
  EXPECT_EQ(CString("c:\\dir\\a.bmp").Find(".bmp"), 8);
  EXPECT_EQ(CString("abc").Find("abcd"), -1);
  EXPECT_EQ(CString("abc").Find(""), 0);
}

TEST(CStringTest, BufferAndAliasedEdits) {
  CString str;
  LPSTR psz = str.GetBuffer(8);
  strcpy(psz, "buffer");
  // Without an argument the length is taken from the terminator that strcpy wrote, here 6.
  str.ReleaseBuffer();
  EXPECT_EQ(str, "buffer");
  EXPECT_EQ(str.GetLength(), 6);
  str.GetBufferSetLength(3);
  EXPECT_EQ(str, "buf");
  str.ReleaseBuffer(100);  // beyond the room: clamped to it, still terminated
  // The room of 8 asked for by GetBuffer outlasts the shortening to 3.
  EXPECT_EQ(str.GetLength(), 8);
  EXPECT_EQ(static_cast<LPCSTR>(str)[8], '\0');

  str = "abcdef";
  // The source starts two bytes into the string's own buffer, so it must be copied before that
  // buffer is released or overwritten.
  str = static_cast<LPCSTR>(str) + 2;
  EXPECT_EQ(str, "cdef");
  str += str;
  EXPECT_EQ(str, "cdefcdef");
  // The source is the last two bytes, "ef". If appending moves the text to a larger buffer, the
  // pointer's target must stay valid until it is copied.
  str += static_cast<LPCSTR>(str) + 6;
  EXPECT_EQ(str, "cdefcdefef");
  str.SetAt(0, 'X');
  // An index beyond the end is ignored and does not extend the string.
  str.SetAt(99, 'Y');
  EXPECT_EQ(str, "Xdefcdefef");
  EXPECT_EQ(CString("a") + "b" + 'c' + CString("d"), "abcd");
  str.Empty();
  EXPECT_TRUE(str.IsEmpty());
  EXPECT_STREQ(static_cast<LPCSTR>(str), "");
}

}  // namespace
