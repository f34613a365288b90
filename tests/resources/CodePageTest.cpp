// Conversions between UTF-16 and the ANSI code page (932) or UTF-8.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// Converts in two calls, the first with no buffer to learn the size. The length is passed
// explicitly, so no terminator is counted or written. Empty text gives 0 both times and an empty
// result.
std::string ToMultiByte(UINT nCodePage, const std::u16string &text) {
  auto *pWide = reinterpret_cast<LPCWSTR>(text.data());
  int nLength = static_cast<int>(text.size());
  int n = WideCharToMultiByte(nCodePage, 0, pWide, nLength, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  EXPECT_EQ(WideCharToMultiByte(nCodePage, 0, pWide, nLength, &out[0], n, nullptr, nullptr), n);
  return out;
}

// The flags go to both calls, so the size and the conversion follow the same rules. Input that is
// empty or refused gives 0 and comes back as an empty string, without a second call.
std::u16string ToWide(UINT nCodePage, const std::string &text, DWORD dwFlags = 0) {
  int n = MultiByteToWideChar(nCodePage, dwFlags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::u16string out(static_cast<size_t>(n > 0 ? n : 0), u'\0');
  if (n > 0) {
    EXPECT_EQ(MultiByteToWideChar(nCodePage, dwFlags, text.data(), static_cast<int>(text.size()),
                                  reinterpret_cast<LPWSTR>(&out[0]), n),
              n);
  }
  return out;
}

// char8_t is a type of its own, so the cast is needed before the bytes can be compared as a
// std::string.
std::string Utf8(const char8_t *text) { return reinterpret_cast<const char *>(text); }

TEST(CodePageTest, ConvertsBothWays) {
  struct Case {
    const char16_t *wide;
    const char *ansi;  // code page 932: narrow literals are compiled into it
    const char8_t *utf8;
  };
  const Case cases[] = {
      {u"", "", u8""},
      {u"Orvo 1.40\n", "Orvo 1.40\n", u8"Orvo 1.40\n"},
      {u"日本語", "日本語", u8"日本語"},
      {u"ｶﾚﾝﾀﾞｰ", "ｶﾚﾝﾀﾞｰ", u8"ｶﾚﾝﾀﾞｰ"},
      {u"数字＋「年」（※）", "数字＋「年」（※）", u8"数字＋「年」（※）"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ansi);
    // Running both demands that the process's ANSI code page is itself 932; under another one the
    // Japanese rows would fail for CP_ACP.
    for (UINT nCodePage : {static_cast<UINT>(CP_ACP), 932u}) {
      EXPECT_EQ(ToMultiByte(nCodePage, c.wide), c.ansi);
      EXPECT_EQ(ToWide(nCodePage, c.ansi), c.wide);
    }
    EXPECT_EQ(ToMultiByte(CP_UTF8, c.wide), Utf8(c.utf8));
    EXPECT_EQ(ToWide(CP_UTF8, Utf8(c.utf8)), c.wide);
  }
  EXPECT_EQ(std::string("ｶ"), "\xB6");  // half-width katakana take one byte
}

// U+1F600 takes four bytes in UTF-8 and two UTF-16 units, D83D and DE00.
TEST(CodePageTest, CharactersBeyondSixteenBitsArePairs) {
  EXPECT_EQ(ToWide(CP_UTF8, "\xF0\x9F\x98\x80"), u"\U0001F600");
  EXPECT_EQ(ToMultiByte(CP_UTF8, u"\U0001F600"), "\xF0\x9F\x98\x80");
}

// The byte FF cannot occur in UTF-8. With MB_ERR_INVALID_CHARS the call fails; without it the byte
// becomes U+FFFD and the rest is kept.
TEST(CodePageTest, MalformedUtf8) {
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  EXPECT_EQ(ToWide(CP_UTF8, "a\xFF"), u"a\uFFFD");
}

TEST(CodePageTest, SizesAndTerminators) {
  // -1 takes the terminator along.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "日本", -1, nullptr, 0), 3);
  // Two bytes for each of the two characters and one for the terminator make 5.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(u"日本"), -1, nullptr, 0, nullptr, nullptr), 5);
  WCHAR wide[2];
  // Three characters and the terminator need four units, so two are too few, and the call returns
  // 0 rather than a partial count.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "日本語", -1, wide, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  char bytes[3];
  // With an explicit length no terminator is needed, but the two characters still take four bytes
  // and only three are given.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(u"日本"), 2, bytes, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

}  // namespace
