/*
 * Turns any bytes into one printable line of UTF-8. MessageLine walks the text by the lengths
 * SequenceLength finds, copying well-formed characters and escaping the rest byte by byte.
 */
#include "MessageText.h"

namespace {

// The length of the well-formed sequence at i (no overlong forms, no surrogates), 0 for none.
size_t SequenceLength(const std::string &strText, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(strText[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  // C0 and C1 could begin only overlong forms, and F5 upwards only codes beyond U+10FFFF.
  const size_t nLength = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (nLength == 0 || i + nLength > strText.size()) return 0;
  for (size_t k = 1; k < nLength; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  const unsigned char t = byte(i + 1);
  // The second byte settles the remaining cases: E0 80 80 is overlong, and ED A0 80 would be the
  // surrogate U+D800.
  const bool bShortest = !(c == 0xE0 && t < 0xA0) && !(c == 0xF0 && t < 0x90);
  const bool bInRange = !(c == 0xED && t >= 0xA0) && !(c == 0xF4 && t >= 0x90);
  return bShortest && bInRange ? nLength : 0;
}

}  // namespace

std::string EscapedByte(unsigned char ch) {
  const char szDigits[] = "0123456789ABCDEF";
  return std::string("\\x") + szDigits[ch >> 4] + szDigits[ch & 0xF];
}

std::string MessageLine(const std::string &strText) {
  std::string strLine;
  for (size_t i = 0; i < strText.size();) {
    const unsigned char c = static_cast<unsigned char>(strText[i]);
    size_t nLength = SequenceLength(strText, i);
    // The C1 controls are C2 80 to C2 9F in UTF-8; a length of 2 also guarantees that the second
    // byte exists.
    const bool bControl = c < 0x20 || c == 0x7F || (c == 0xC2 && nLength == 2 &&
                                                     static_cast<unsigned char>(strText[i + 1]) < 0xA0);
    if (nLength == 0 || bControl) {
      // Stepping a single byte lets the next character survive: E2 41 becomes \xE2 followed by A.
      if (nLength == 0) nLength = 1;
      for (size_t k = 0; k < nLength; ++k) strLine += EscapedByte(static_cast<unsigned char>(strText[i + k]));
    } else {
      strLine.append(strText, i, nLength);
    }
    i += nLength;
  }
  return strLine;
}
