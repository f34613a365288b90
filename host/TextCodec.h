// Conversions between the command line's UTF-8 and the plug-in's code page 932.
#pragma once

#include <string>

// False when the text cannot be converted (malformed input, a character without a mapping).
bool Utf8ToCp932(const std::string &strUtf8, std::string &strCp932);
bool Cp932ToUtf8(const std::string &strCp932, std::string &strUtf8);
