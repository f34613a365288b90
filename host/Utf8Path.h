// File names arrive as UTF-8 on every platform; a std::string alone would be taken in the
// ANSI code page (or byte for byte) on Windows, and the streams and std::filesystem would
// disagree about which file it names.
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path Utf8Path(const std::string &strUtf8) {
  return std::filesystem::path(std::u8string(strUtf8.begin(), strUtf8.end()));
}

inline std::string PathUtf8(const std::filesystem::path &path) {
  const std::u8string strUtf8 = path.u8string();
  return std::string(strUtf8.begin(), strUtf8.end());
}
