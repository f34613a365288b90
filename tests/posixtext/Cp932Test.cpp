#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standin::text {
namespace {

struct DecodeCase {
  const char *name;
  std::string bytes;  // only the first length bytes are the text
  size_t length;
  std::vector<char32_t> expected;
};

TEST(Cp932Decode, DecodesCharactersAndReplacesBrokenSequences) {
  const DecodeCase cases[] = {
      {"kanji weekdays", "日月火", 6, {0x65E5, 0x6708, 0x706B}},
      {"ascii and digits", "A 88", 4, {'A', ' ', '8', '8'}},
      {"half-width katakana single bytes", "\xB1\xDF\xA1", 3, {0xFF71, 0xFF9F, 0xFF61}},
      {"mixed widths", "平成15年", 8, {0x5E73, 0x6210, '1', '5', 0x5E74}},
      {"lead byte at the end", "A\x93", 2, {'A', kReplacementChar}},
      // The byte after the length would complete 日; it must not be read.
      {"lead byte cut by the length", "\x93\xFA", 1, {kReplacementChar}},
      {"lead byte with a trail that is no character", "\x81\x20Z", 3, {kReplacementChar, 'Z'}},
      {"bytes outside the code page", "\x80\xA0\xFD", 3, {kReplacementChar, kReplacementChar, kReplacementChar}},
      {"empty", "", 0, {}},
  };
  for (const DecodeCase &c : cases) {
    std::vector<char32_t> decoded;
    DecodeCp932(c.bytes.data(), c.length, decoded);
    EXPECT_EQ(decoded, c.expected) << c.name;
  }
}

TEST(Cp932Decode, ConvertsFaceNamesToUtf8) {
  EXPECT_EQ(Utf8FromCp932("ＭＳ ゴシック", 13), std::string(reinterpret_cast<const char *>(u8"ＭＳ ゴシック")));
  EXPECT_EQ(Utf8FromCp932("Arial", 5), "Arial");
}

}  // namespace
}  // namespace standin::text
