/*
 * Parses option values strictly: the whole text has to fit the form, with no blanks or trailing
 * characters. Apart from ParseFileName, the parsers report through their outputs only on success,
 * so a default set beforehand survives a bad value.
 */
#include "OptionValues.h"

#include "afx/AfxGregorian.h"

#include <charconv>

namespace {

// Reads an integer from [pBegin, pEnd) exactly, with an optional leading minus.
bool ReadInteger(const char *pBegin, const char *pEnd, long long &n) {
  if (pBegin == pEnd) return false;
  // from_chars takes neither a plus sign nor leading blanks and reports overflow; comparing ptr
  // with the end refuses "12x".
  auto [ptr, ec] = std::from_chars(pBegin, pEnd, n);
  return ec == std::errc() && ptr == pEnd;
}

bool ReadDigits(const char *pBegin, const char *pEnd, int &n) {
  // Rules out the minus that ReadInteger would accept. An empty range passes this loop but is
  // refused by ReadInteger.
  for (const char *p = pBegin; p != pEnd; ++p)
    if (*p < '0' || *p > '9') return false;
  long long value = 0;
  if (!ReadInteger(pBegin, pEnd, value) || value > 1000000) return false;
  n = static_cast<int>(value);
  return true;
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseFileName(const std::string &strText, std::string &strName) {
  // Stored even when empty, so the result has to be checked before the name is used.
  strName = strText;
  return !strText.empty();
}

bool ParseInteger(const std::string &strText, int nMin, int nMax, int &nValue) {
  long long value = 0;
  if (!ReadInteger(strText.data(), strText.data() + strText.size(), value)) return false;
  if (value < nMin || value > nMax) return false;
  nValue = static_cast<int>(value);
  return true;
}

bool ParseColour(const std::string &strText, COLORREF &cr) {
  // The leading # is optional: "#FF8000" and "FF8000" both give 255, 128, 0.
  std::string strHex = strText.starts_with('#') ? strText.substr(1) : strText;
  if (strHex.size() != 6) return false;
  int anChannel[3];
  for (int i = 0; i < 3; ++i) {
    int nHigh = HexDigitValue(strHex[2 * i]);
    int nLow = HexDigitValue(strHex[2 * i + 1]);
    if (nHigh < 0 || nLow < 0) return false;
    anChannel[i] = nHigh * 16 + nLow;
  }
  cr = RGB(anChannel[0], anChannel[1], anChannel[2]);
  return true;
}

bool ParseSize(const std::string &strText, int nMaxSide, int &nWidth, int &nHeight) {
  size_t nCross = strText.find('x');
  if (nCross == std::string::npos) return false;
  const char *p = strText.data();
  int w = 0, h = 0;
  // Splits at the first x, so "800x600" gives 800 and 600. In "8x6x4" the second part is "6x4",
  // which fails as not all digits; "800x" fails on its empty part.
  if (!ReadDigits(p, p + nCross, w) || !ReadDigits(p + nCross + 1, p + strText.size(), h)) return false;
  if (w < 1 || h < 1 || w > nMaxSide || h > nMaxSide) return false;
  nWidth = w;
  nHeight = h;
  return true;
}

bool ParseDate(const std::string &strText, int &nYear, int &nMonth, int &nDay) {
  if (strText.size() != 10 || strText[4] != '-' || strText[7] != '-') return false;
  const char *p = strText.data();
  int y = 0, m = 0, d = 0;
  if (!ReadDigits(p, p + 4, y) || !ReadDigits(p + 5, p + 7, m) || !ReadDigits(p + 8, p + 10, d)) return false;
  // The day is checked against its own month and year, so 2003-02-29 is refused and 2004-02-29
  // accepted.
  if (y < 1601 || d < 1 || d > AfxGetDaysInMonth(y, m)) return false;
  nYear = y;
  nMonth = m;
  nDay = d;
  return true;
}
