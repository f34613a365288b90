// Code page 932 (Shift_JIS as Windows has it), the narrow text of the whole system. Decoded
// from a table of our own, so both builds and every layer read the same bytes alike.
#pragma once

#include <cstddef>

namespace codepages {

// Stands for bytes that are no character: the katakana middle dot, the code page's own default
// character, so the replacement shows in Japanese fonts.
inline constexpr char16_t kCp932Replacement = 0x30FB;

// The first byte of a double-byte character; the byte after one is never a character itself.
inline bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

struct Cp932Char {
  char16_t ch;    // kCp932Replacement when bDefined is false
  int nBytes;     // 1 or 2, never more than the length given
  bool bDefined;  // false for a byte or pair without a character and a cut-off lead byte
};

// The character that text[0, length) begins with; length must be 1 or more. A lead byte takes
// the byte after it whatever that byte is.
Cp932Char DecodeCp932Char(const char *text, size_t length);

// The bytes of ch into bytes[0, 2) and their count; 0 when the code page has no code for ch.
int EncodeCp932Char(char16_t ch, char bytes[2]);

}  // namespace codepages
