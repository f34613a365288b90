/*
 * Parses the numbers of scenario steps by hand, so that blanks, plus signs, trailing characters
 * and overflow are refused. The range variant builds on the plain one, and both write nValue only
 * on success.
 */
#include "StepNumbers.h"

#include <climits>

namespace {

int DigitValue(char ch, unsigned nBase) {
  int nDigit = -1;
  if (ch >= '0' && ch <= '9') nDigit = ch - '0';
  else if (ch >= 'a' && ch <= 'f') nDigit = ch - 'a' + 10;
  else if (ch >= 'A' && ch <= 'F') nDigit = ch - 'A' + 10;
  // The base decides last: "a" is 10, fine in base 16 but -1 in base 10.
  return nDigit >= 0 && static_cast<unsigned>(nDigit) < nBase ? nDigit : -1;
}

}  // namespace

bool ParseStepNumber(const std::string &strWord, long &nValue) {
  size_t i = 0;
  const bool bNegative = !strWord.empty() && strWord[0] == '-';
  if (bNegative) ++i;
  unsigned nBase = 10;
  // Needs a character after the prefix; a bare "0x" stays decimal and fails at the x.
  if (strWord.size() - i > 2 && strWord[i] == '0' && (strWord[i + 1] == 'x' || strWord[i + 1] == 'X')) {
    nBase = 16;
    i += 2;
  }
  if (i == strWord.size()) return false;
  // The magnitude, up to what a long holds with the sign given.
  const unsigned long long nLimit = static_cast<unsigned long long>(LONG_MAX) + (bNegative ? 1 : 0);
  unsigned long long nMagnitude = 0;
  for (; i < strWord.size(); ++i) {
    const int nDigit = DigitValue(strWord[i], nBase);
    // Tests before multiplying. With a 32-bit long, 214748364 may still take a 7 but not an 8,
    // unless a minus raised the limit by one.
    if (nDigit < 0 || nMagnitude > (nLimit - static_cast<unsigned>(nDigit)) / nBase) return false;
    nMagnitude = nMagnitude * nBase + static_cast<unsigned>(nDigit);
  }
  // The magnitude of LONG_MIN does not fit a positive long, so it cannot be reached by negating.
  if (!bNegative)
    nValue = static_cast<long>(nMagnitude);
  else if (nMagnitude == nLimit)
    nValue = LONG_MIN;
  else
    nValue = -static_cast<long>(nMagnitude);
  return true;
}

bool ParseStepNumberIn(const std::string &strWord, long nMin, long nMax, long &nValue) {
  long nParsed = 0;
  if (!ParseStepNumber(strWord, nParsed) || nParsed < nMin || nParsed > nMax) return false;
  nValue = nParsed;
  return true;
}
