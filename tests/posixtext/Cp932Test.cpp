// The text engine's walk over a whole text; the table itself is tested with the code pages.
#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standin::text {
namespace {

constexpr char32_t kNone = codepages::kCp932Replacement;

struct DecodeCase {
  const char *name;
  std::string bytes;  // only the first length bytes are the text
  size_t length;
  std::vector<char32_t> expected;
};

TEST(Cp932Decode, WalksCharacterByCharacter) {
  const DecodeCase cases[] = {
      {"kanji weekdays", "日月火", 6, {0x65E5, 0x6708, 0x706B}},
      {"mixed widths", "平成15年", 8, {0x5E73, 0x6210, '1', '5', 0x5E74}},
      {"half-width katakana between", "A\xB1" "B", 3, {'A', 0xFF71, 'B'}},
      {"lead byte at the end", "A\x93", 2, {'A', kNone}},
      {"lead byte cut by the length", "\x93\xFA", 1, {kNone}},
      {"broken pair then a letter", "\x81\x20Z", 3, {kNone, 'Z'}},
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
