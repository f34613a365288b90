/*
 * Converts text between UTF-8 and code page 932 by way of UTF-16; when either step refuses, the
 * result is false and the output string keeps its content.
 */
#include "TextCodec.h"

#include "WideText.h"

namespace {

constexpr UINT kCodePage932 = 932;

bool Convert(UINT nFrom, UINT nTo, const std::string &strIn, std::string &strOut) {
  std::wstring strWide;
  return MultiByteToWide(nFrom, strIn, strWide) && WideToMultiByte(nTo, strWide, strOut);
}

}  // namespace

bool Utf8ToCp932(const std::string &strUtf8, std::string &strCp932) {
  return Convert(CP_UTF8, kCodePage932, strUtf8, strCp932);
}

bool Cp932ToUtf8(const std::string &strCp932, std::string &strUtf8) {
  return Convert(kCodePage932, CP_UTF8, strCp932, strUtf8);
}
