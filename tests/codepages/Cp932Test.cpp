// The code page 932 table: lead bytes, both trail ranges, the user-defined area, cut-off and
// undecodable sequences, and which of two codes a character is written with.
#include "codepages/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace codepages {
namespace {

// One row per call of the decoder. In the undefined rows nBytes is still 1 or 2, so a caller that
// advances by it gets past bytes that decode to nothing.
struct DecodeCase {
  const char *name;
  std::string bytes;  // only the first length bytes are the text
  size_t length;
  char16_t ch;
  int nBytes;
  bool bDefined;
};

constexpr char16_t kNone = kCp932Replacement;

TEST(Cp932Test, DecodesTheFirstCharacter) {
  // The terminator row needs the count constructor, because a std::string made from a literal
  // stops at the first zero byte. The user-defined rows follow from 188 trails per lead byte, 0x40
  // to 0x7E and 0x80 to 0xFC: trail 0x80 is index 63, hence 0xE000 + 0x3F = 0xE03F, and F9 FC is 9
  // * 188 + 187 = 1879, hence 0xE757.
  const DecodeCase cases[] = {
      {"terminator", std::string(1, '\0'), 1, 0x0000, 1, true},
      {"ascii", "A", 1, u'A', 1, true},
      {"last ascii", "\x7F", 1, 0x007F, 1, true},
      {"first half-width katakana", "\xA1", 1, 0xFF61, 1, true},
      {"last half-width katakana", "\xDF", 1, 0xFF9F, 1, true},
      {"0x80 is no character", "\x80", 1, kNone, 1, false},
      {"0xA0 is no character", "\xA0", 1, kNone, 1, false},
      {"0xFD is no character", "\xFD", 1, kNone, 1, false},
      {"0xFF is no character", "\xFF", 1, kNone, 1, false},
      {"first pair", "\x81\x40", 2, 0x3000, 2, true},
      {"last trail of the low range", "\x81\x7E", 2, 0x00D7, 2, true},
      {"first trail of the high range", "\x81\x80", 2, 0x00F7, 2, true},
      {"last trail", "\x81\xFC", 2, 0x25EF, 2, true},
      {"horizontal bar, not the dash", "\x81\x5C", 2, 0x2015, 2, true},
      {"full-width tilde, not the wave dash", "\x81\x60", 2, 0xFF5E, 2, true},
      {"hiragana", "\x82\xA0", 2, 0x3042, 2, true},
      {"katakana", "\x83\x40", 2, 0x30A1, 2, true},
      {"NEC row 13", "\x87\x40", 2, 0x2460, 2, true},
      {"first kanji", "\x88\x9F", 2, 0x4E9C, 2, true},
      {"kanji before 0x7F", "\x89\x7E", 2, 0x5186, 2, true},
      {"kanji after 0x7F", "\x89\x80", 2, 0x5712, 2, true},
      {"last of the lower lead bytes", "\x9F\xFC", 2, 0x6ECC, 2, true},
      {"first of the upper lead bytes", "\xE0\x40", 2, 0x6F3E, 2, true},
      {"last JIS character", "\xEA\xA4", 2, 0x7199, 2, true},
      {"NEC's IBM extensions", "\xED\x40", 2, 0x7E8A, 2, true},
      {"user-defined area begins", "\xF0\x40", 2, 0xE000, 2, true},
      {"user-defined area skips 0x7F", "\xF0\x80", 2, 0xE03F, 2, true},
      {"user-defined area ends", "\xF9\xFC", 2, 0xE757, 2, true},
      {"IBM extensions", "\xFA\x40", 2, 0x2170, 2, true},
      {"last character", "\xFC\x4B", 2, 0x9ED1, 2, true},
      {"only the first character", "\x93\xFA\x8C\x8E", 4, 0x65E5, 2, true},
      {"hole in a row", "\x82\x40", 2, kNone, 2, false},
      {"lead byte without characters", "\x85\x40", 2, kNone, 2, false},
      {"after the last character", "\xFC\x4C", 2, kNone, 2, false},
      {"trail 0x7F", "\x81\x7F", 2, kNone, 2, false},
      {"trail below the ranges", "\x81\x3F", 2, kNone, 2, false},
      {"trail above the ranges", "\x81\xFD", 2, kNone, 2, false},
      {"ascii trail is taken along", "\x81\x20", 2, kNone, 2, false},
      {"lead byte alone", "\x93", 1, kNone, 1, false},
      {"lead byte cut by the length", "\x93\xFA", 1, kNone, 1, false},
  };
  for (const DecodeCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The length is passed apart from the buffer, so in the row cut by the length the trail 0xFA
    // lies in memory but must not be used: one byte is taken, not the pair for 0x65E5.
    const Cp932Char decoded = DecodeCp932Char(c.bytes.data(), c.length);
    EXPECT_EQ(static_cast<int>(decoded.ch), static_cast<int>(c.ch));
    EXPECT_EQ(decoded.nBytes, c.nBytes);
    EXPECT_EQ(decoded.bDefined, c.bDefined);
  }
}

TEST(Cp932Test, LeadBytes) {
  // The counter is an int because an unsigned char wraps from 255 to 0 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    const bool bLead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsCp932LeadByte(static_cast<unsigned char>(b)), bLead) << std::hex << b;
  }
}

struct EncodeCase {
  const char *name;
  char16_t ch;
  std::string bytes;  // empty: no code
};

// Some characters have several codes, and these rows pin which one is written. Others are written
// with a code that decodes to a different character: 0x301C gives 81 60, which reads back as
// 0xFF5E, so encoding is not a plain inverse of decoding.
TEST(Cp932Test, EncodesWithTheSystemsChoiceOfCode) {
  const EncodeCase cases[] = {
      {"ascii", u'A', "A"},
      {"half-width katakana", 0xFF71, "\xB1"},
      {"kanji", 0x65E5, "\x93\xFA"},
      {"JIS row rather than NEC row 13", 0x2252, "\x81\xE0"},
      {"JIS row rather than both extensions", 0xFFE2, "\x81\xCA"},
      {"NEC row 13 rather than IBM's", 0x2160, "\x87\x54"},
      {"IBM's rather than NEC's copy", 0x2170, "\xFA\x40"},
      {"IBM's kanji rather than NEC's copy", 0x7E8A, "\xFA\x5C"},
      {"yen sign as backslash", 0x00A5, "\x5C"},
      {"overline as tilde", 0x203E, "\x7E"},
      {"minus sign as full-width hyphen-minus", 0x2212, "\x81\x7C"},
      {"wave dash as full-width tilde", 0x301C, "\x81\x60"},
      {"user-defined area", 0xE000, "\xF0\x40"},
      {"last of the user-defined area", 0xE757, "\xF9\xFC"},
      {"accented letter", 0x00E9, ""},
      {"euro sign", 0x20AC, ""},
      {"private use beyond the area", 0xE758, ""},
      {"lone surrogate", 0xD800, ""},
  };
  for (const EncodeCase &c : cases) {
    SCOPED_TRACE(c.name);
    char bytes[2] = {};
    const int n = EncodeCp932Char(c.ch, bytes);
    // The return value is the number of bytes written. For a character without a code it is 0,
    // which makes the empty string the table expects.
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(n)), c.bytes);
  }
}

// Every pair that is a character comes back from its encoding as the same character.
TEST(Cp932Test, EveryPairSurvivesEncoding) {
  int nCharacters = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
    // Trails outside the valid ranges are tried too, so a pair wrongly accepted there would raise
    // the count checked at the end.
    for (int trail = 0; trail < 256; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const Cp932Char decoded = DecodeCp932Char(pair, 2);
      if (!decoded.bDefined) continue;
      ++nCharacters;
      char bytes[2] = {};
      const int n = EncodeCp932Char(decoded.ch, bytes);
      // Stops the test here, since with no bytes written there would be nothing to decode below.
      ASSERT_GT(n, 0) << std::hex << lead << ' ' << trail;
      const Cp932Char again = DecodeCp932Char(bytes, static_cast<size_t>(n));
      // Characters are compared, not bytes, because the code may change: ED 40 decodes to 0x7E8A,
      // which is written as FA 5C.
      EXPECT_EQ(static_cast<int>(again.ch), static_cast<int>(decoded.ch)) << std::hex << lead << ' ' << trail;
    }
  }
  // Undefined pairs are skipped above, so only this total notices characters missing from the
  // table. It counts pairs, so a character with two codes counts twice. The 1880 are ten lead
  // bytes, 0xF0 to 0xF9, with 188 trails each.
  EXPECT_EQ(nCharacters, 9604);  // 7724 of the JIS rows and the extensions, 1880 user-defined
}

}  // namespace
}  // namespace codepages
