// Numbers in scenario steps: decimal (a leading zero is still decimal) or 0x hexadecimal.
#pragma once

#include <string>

constexpr long kControlIdMin = 1;
constexpr long kControlIdMax = 65535;  // a template keeps 16 bits

// An optional minus, then decimal digits or 0x and hexadecimal digits, and nothing else; FALSE
// as well for a value that does not fit.
bool ParseStepNumber(const std::string &strWord, long &nValue);
// A number from nMin to nMax.
bool ParseStepNumberIn(const std::string &strWord, long nMin, long nMax, long &nValue);
