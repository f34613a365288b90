// Values of command-line options as a person writes them.
#pragma once

#include <windows.h>

#include <string>

// The value of a hexadecimal digit in either case, -1 for any other character.
int HexDigitValue(char c);
// Any name but the empty one.
bool ParseFileName(const std::string &strText, std::string &strName);
// A decimal integer within [nMin, nMax], nothing else around it.
bool ParseInteger(const std::string &strText, int nMin, int nMax, int &nValue);
// "RRGGBB" or "#RRGGBB" in hexadecimal.
bool ParseColour(const std::string &strText, COLORREF &cr);
// "WxH" with both sides in [1, nMaxSide].
bool ParseSize(const std::string &strText, int nMaxSide, int &nWidth, int &nHeight);
// "YYYY-MM-DD", a real day of the Gregorian calendar between 1601 and 9999.
bool ParseDate(const std::string &strText, int &nYear, int &nMonth, int &nDay);
