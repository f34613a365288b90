// The text engine's forms of code page 932 text: code points to draw, UTF-8 for fontconfig.
#pragma once

#include "codepages/Cp932.h"

#include <cstddef>
#include <string>
#include <vector>

namespace standin::text {

using codepages::IsCp932LeadByte;

// One code point per character; what is no character gives the code page's replacement.
void DecodeCp932(const char *text, size_t length, std::vector<char32_t> &out);

// The same decoding, as UTF-8 (for fontconfig's family names).
std::string Utf8FromCp932(const char *text, size_t length);

}  // namespace standin::text
