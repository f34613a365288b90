/*
 * Converts whole strings to and from UTF-16 in two passes: one call measures, the next fills a
 * buffer of that size. The caller's string is assigned only after both succeed, so a false result
 * leaves it untouched.
 */
#include "WideText.h"

#include <climits>

bool MultiByteToWide(UINT nCodePage, const std::string &strText, std::wstring &strWide) {
  // The system call fails on a length of zero, so empty text succeeds here.
  if (strText.empty()) {
    strWide.clear();
    return true;
  }
  if (strText.size() > INT_MAX) return false;
  const int nBytes = static_cast<int>(strText.size());
  // The explicit length keeps embedded zero bytes and adds no terminator to the count.
  const int nChars = MultiByteToWideChar(nCodePage, MB_ERR_INVALID_CHARS, strText.data(), nBytes, nullptr, 0);
  if (nChars <= 0) return false;
  std::wstring result(static_cast<size_t>(nChars), L'\0');
  if (MultiByteToWideChar(nCodePage, MB_ERR_INVALID_CHARS, strText.data(), nBytes, result.data(), nChars) != nChars)
    return false;
  strWide = std::move(result);
  return true;
}

bool WideToMultiByte(UINT nCodePage, const std::wstring &strWide, std::string &strText) {
  if (strWide.empty()) {
    strText.clear();
    return true;
  }
  if (strWide.size() > INT_MAX) return false;
  const int nChars = static_cast<int>(strWide.size());
  // UTF-8 maps every character but takes neither flag nor default; code pages report a
  // character they had to replace.
  const bool bUtf8 = nCodePage == CP_UTF8;
  // Without best-fit mapping, a character lacking an exact counterpart becomes the default
  // character and sets bDefaultUsed.
  const DWORD dwFlags = bUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL bDefaultUsed = FALSE;
  BOOL *pbDefaultUsed = bUtf8 ? nullptr : &bDefaultUsed;
  const int nBytes = WideCharToMultiByte(nCodePage, dwFlags, strWide.data(), nChars, nullptr, 0, nullptr, pbDefaultUsed);
  if (nBytes <= 0 || bDefaultUsed) return false;
  std::string result(static_cast<size_t>(nBytes), '\0');
  if (WideCharToMultiByte(nCodePage, dwFlags, strWide.data(), nChars, result.data(), nBytes, nullptr, pbDefaultUsed) !=
          nBytes ||
      bDefaultUsed)
    return false;
  strText = std::move(result);
  return true;
}
