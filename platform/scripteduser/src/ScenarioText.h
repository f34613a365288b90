// Scenario texts are UTF-8; windows hold the ANSI code page.
#pragma once

#include <string>

std::string AnsiFromUtf8(const std::string &strUtf8);
std::string Utf8FromAnsi(const std::string &strAnsi);
