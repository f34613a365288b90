// UTF-8, the encoding of the libraries around the stand-in (fontconfig) and of CP_UTF8.
#pragma once

#include <string>

namespace codepages {

// Appends the UTF-8 bytes of one code point (up to 0x10FFFF).
void AppendUtf8(char32_t cp, std::string &out);

}  // namespace codepages
