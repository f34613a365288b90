// Conversions between UTF-16 and the two multibyte code pages the stand-in knows: 932, which is
// its ANSI code page, and UTF-8.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin {

// Code page 932 text for UTF-16 text; a character without a code in 932 becomes defaultChar.
std::string WideToCodePage932(const WCHAR *text, size_t length, char defaultChar,
                              bool &usedDefault);

// UTF-16 for code page 932 text; an undefined or cut sequence becomes the code page's
// replacement character.
std::vector<WCHAR> CodePage932ToWide(const char *text, size_t length, bool &invalid);

std::string WideToUtf8(const WCHAR *text, size_t length);

// UTF-16 for UTF-8 text; each byte of a malformed sequence becomes U+FFFD.
std::vector<WCHAR> Utf8ToWide(const char *text, size_t length, bool &invalid);

}  // namespace standin
