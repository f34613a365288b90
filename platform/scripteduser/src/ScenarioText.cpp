/*
 * Converts text between UTF-8 and the ANSI code page, in both directions through UTF-16, the form
 * the Windows conversion calls share.
 */
#include "ScenarioText.h"

#include <windows.h>

#include <vector>

namespace {

std::string Convert(const std::string &strText, UINT nFrom, UINT nTo) {
  // The conversion calls reject a length of 0, so empty text returns early.
  if (strText.empty()) return std::string();
  // An explicit length keeps terminators out of both counts.
  int nLength = static_cast<int>(strText.size());
  int nWide = MultiByteToWideChar(nFrom, 0, strText.data(), nLength, nullptr, 0);
  if (nWide <= 0) return std::string();
  std::vector<WCHAR> wide(static_cast<size_t>(nWide));
  MultiByteToWideChar(nFrom, 0, strText.data(), nLength, wide.data(), nWide);
  int nBytes = WideCharToMultiByte(nTo, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
  if (nBytes <= 0) return std::string();
  std::string strResult(static_cast<size_t>(nBytes), '\0');
  WideCharToMultiByte(nTo, 0, wide.data(), nWide, strResult.data(), nBytes, nullptr, nullptr);
  return strResult;
}

}  // namespace

std::string AnsiFromUtf8(const std::string &strUtf8) { return Convert(strUtf8, CP_UTF8, CP_ACP); }

std::string Utf8FromAnsi(const std::string &strAnsi) { return Convert(strAnsi, CP_ACP, CP_UTF8); }
