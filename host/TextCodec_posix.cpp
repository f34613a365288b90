/*
 * Converts text with iconv, strictly: a character that is malformed or has no exact counterpart
 * fails the whole text.
 */
#include "TextCodec.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Output is gathered through a small buffer. E2BIG only means that it is full, and the loop goes
// on from where iconv left pIn: 300 ASCII letters take two rounds, 256 and 44. Empty input skips
// the loop and gives an empty result.
bool Convert(const char *pszTo, const char *pszFrom, const std::string &strIn, std::string &strOut) {
  iconv_t cd = iconv_open(pszTo, pszFrom);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  char *pIn = const_cast<char *>(strIn.data());
  size_t nInLeft = strIn.size();
  char buffer[256];
  bool bOk = true;
  while (nInLeft > 0) {
    char *pOut = buffer;
    size_t nOutLeft = sizeof buffer;
    size_t n = iconv(cd, &pIn, &nInLeft, &pOut, &nOutLeft);
    result.append(buffer, sizeof buffer - nOutLeft);
    if (n == static_cast<size_t>(-1) && errno != E2BIG) {
      bOk = false;
      break;
    }
    // glibc counts characters without an exact mapping; those would change the text.
    if (n != static_cast<size_t>(-1) && n > 0) {
      bOk = false;
      break;
    }
  }
  iconv_close(cd);
  // On failure strOut keeps its old content.
  if (bOk) strOut = std::move(result);
  return bOk;
}

}  // namespace

bool Utf8ToCp932(const std::string &strUtf8, std::string &strCp932) {
  return Convert("CP932", "UTF-8", strUtf8, strCp932);
}

bool Cp932ToUtf8(const std::string &strCp932, std::string &strUtf8) {
  return Convert("UTF-8", "CP932", strCp932, strUtf8);
}
