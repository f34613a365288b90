// Text between a Windows code page and UTF-16, for the Windows build's conversions.
#pragma once

#include <windows.h>

#include <string>

// False for bytes that are not text of the code page.
bool MultiByteToWide(UINT nCodePage, const std::string &strText, std::wstring &strWide);
// False for a character the code page has no exact mapping for.
bool WideToMultiByte(UINT nCodePage, const std::wstring &strWide, std::string &strText);
