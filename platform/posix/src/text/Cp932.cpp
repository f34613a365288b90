/*
 * Decodes code page 932 bytes character by character, appending code points to the caller's vector
 * without clearing it; the UTF-8 form runs the same decoder into a temporary vector and encodes
 * that.
 */
#include "text/Cp932.h"

#include "codepages/Utf8.h"

namespace standin::text {

void DecodeCp932(const char *text, size_t length, std::vector<char32_t> &out) {
  for (size_t i = 0; i < length;) {
    const codepages::Cp932Char decoded = codepages::DecodeCp932Char(text + i, length - i);
    out.push_back(decoded.ch);
    i += static_cast<size_t>(decoded.nBytes);
  }
}

std::string Utf8FromCp932(const char *text, size_t length) {
  std::vector<char32_t> codePoints;
  DecodeCp932(text, length, codePoints);
  std::string utf8;
  for (char32_t cp : codePoints) codepages::AppendUtf8(cp, utf8);
  return utf8;
}

}  // namespace standin::text
