// MultiByteToWideChar and WideCharToMultiByte for code pages 932 (the ANSI one) and UTF-8.
#include "CodePages.h"

#include <cstring>

namespace {

enum class CodePage { k932, kUtf8, kUnknown };

CodePage Known(UINT codePage) {
  if (codePage == CP_ACP || codePage == 932) return CodePage::k932;
  if (codePage == CP_UTF8) return CodePage::kUtf8;
  return CodePage::kUnknown;
}

// Copies a result whose size is known into the caller's buffer, or tells the size (capacity 0).
template <typename Char>
int Deliver(const Char *result, size_t count, Char *buffer, int capacity) {
  if (count > 0x7FFFFFFF) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (capacity == 0) return static_cast<int>(count);
  if (count > static_cast<size_t>(capacity)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (count > 0) std::memcpy(buffer, result, count * sizeof(Char));
  return static_cast<int>(count);
}

}  // namespace

extern "C" {

// A length of -1 takes the text up to and including its terminator.
int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr,
                               int cbMultiByte, LPWSTR lpWideCharStr, int cchWideChar) {
  ::CodePage page = Known(CodePage);
  if (page == ::CodePage::kUnknown || !lpMultiByteStr || cbMultiByte == 0 || cbMultiByte < -1 ||
      cchWideChar < 0 || (cchWideChar > 0 && !lpWideCharStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t length = cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
  bool invalid = false;
  std::vector<WCHAR> wide = page == ::CodePage::kUtf8
                                ? standin::Utf8ToWide(lpMultiByteStr, length, invalid)
                                : standin::CodePage932ToWide(lpMultiByteStr, length, invalid);
  if (invalid && (dwFlags & MB_ERR_INVALID_CHARS)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return Deliver(wide.data(), wide.size(), lpWideCharStr, cchWideChar);
}

// Into code page 932 a character without a code becomes lpDefaultChar's first byte ('?' when
// null) and sets *lpUsedDefaultChar; UTF-8 takes neither argument.
int WINAPI WideCharToMultiByte(UINT CodePage, DWORD, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar) {
  ::CodePage page = Known(CodePage);
  if (page == ::CodePage::kUnknown || !lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 ||
      cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr) ||
      (page == ::CodePage::kUtf8 && (lpDefaultChar || lpUsedDefaultChar))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t length = static_cast<size_t>(cchWideChar);
  if (cchWideChar == -1) {
    length = 0;
    while (lpWideCharStr[length]) ++length;
    ++length;
  }
  std::string bytes;
  if (page == ::CodePage::kUtf8) {
    bytes = standin::WideToUtf8(lpWideCharStr, length);
  } else {
    bool usedDefault = false;
    char defaultChar = lpDefaultChar ? lpDefaultChar[0] : '?';
    bytes = standin::WideToCodePage932(lpWideCharStr, length, defaultChar, usedDefault);
    if (lpUsedDefaultChar) *lpUsedDefaultChar = usedDefault ? TRUE : FALSE;
  }
  return Deliver(bytes.data(), bytes.size(), lpMultiByteStr, cbMultiByte);
}

}  // extern "C"
