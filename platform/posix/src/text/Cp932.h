// Code page 932 (Shift_JIS as Windows has it): the narrow text of the whole system.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace standin::text {

// Stands for a byte sequence that is not a character: the katakana middle dot, which Windows
// substitutes in this code page, so the replacement shows in Japanese fonts.
inline constexpr char32_t kReplacementChar = 0x30FB;

// True for the first byte of a double-byte character.
bool IsCp932LeadByte(unsigned char byte);

// Decodes length bytes into one code point per character: a lead byte takes the byte after it,
// a pair without a character and a lead byte at the very end give kReplacementChar each.
void DecodeCp932(const char *text, size_t length, std::vector<char32_t> &out);

// The same decoding, as UTF-8 (for fontconfig's family names).
std::string Utf8FromCp932(const char *text, size_t length);

}  // namespace standin::text
