#include "settings/MonthText.h"

#include <climits>

#include "settings/MonthCarry.h"

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsSignOrDigit(char ch) { return IsDigit(ch) || ch == '+' || ch == '-'; }

// Reads a number as atoi does (optional sign, digits, stop at anything else), but clamps a
// magnitude beyond INT_MAX instead of overflowing.
int ReadNumber(LPCSTR pch, int nLength) {
  int nPos = 0;
  bool bNegative = false;
  if (nPos < nLength && (pch[nPos] == '+' || pch[nPos] == '-')) {
    bNegative = pch[nPos] == '-';
    ++nPos;
  }
  long long llValue = 0;
  for (; nPos < nLength && IsDigit(pch[nPos]); ++nPos) {
    llValue = llValue * 10 + (pch[nPos] - '0');
    if (llValue > INT_MAX) {
      llValue = INT_MAX;
      break;
    }
  }
  return static_cast<int>(bNegative ? -llValue : llValue);
}

}  // namespace

CMonthText ReadMonthText(CString strText) {
  strText.TrimLeft();
  // Byte by byte is enough: no byte of a double-byte character is an ASCII digit or sign.
  LPCSTR pch = strText;
  const int nLength = strText.GetLength();
  int nEndA = 0;
  while (nEndA < nLength && IsSignOrDigit(pch[nEndA])) ++nEndA;
  int nStartB = nEndA;
  while (nStartB < nLength && !IsDigit(pch[nStartB])) ++nStartB;
  int nEndB = nStartB;
  while (nEndB < nLength && IsDigit(pch[nEndB])) ++nEndB;

  const int nA = ReadNumber(pch, nEndA);
  if (nEndB == nStartB && nEndA < 4) return CMonthText{TRUE, nA, 0, 0};

  long long llYear = nA;
  long long llMonth = ReadNumber(pch + nStartB, nEndB - nStartB);
  if (nEndB == nStartB) {
    llMonth = llYear % 100;
    llYear /= 100;
  }
  if (llYear < 30) {
    llYear += 2000;
  } else if (llYear < 100) {
    llYear += 1900;
  }
  return CMonthText{FALSE, 0, llYear, llMonth};
}

void MonthOfText(const CMonthText &text, int nTodayYear, int nTodayMonth, int &nYear, int &nMonth) {
  // Division rather than stepping a year at a time, so a large offset costs nothing.
  long long llYear = nTodayYear;
  long long llMonth = static_cast<long long>(nTodayMonth) + (text.m_bRelative ? text.m_nOffset : 0);
  CarryMonth(llYear, llMonth);
  if (!text.m_bRelative) {
    // Texts such as 2003/13 or 1234 name a month outside 1 to 12: carry it into the year.
    long long llTextYear = text.m_llYear;
    long long llTextMonth = text.m_llMonth;
    CarryMonth(llTextYear, llTextMonth);
    const long long llOffset = (llTextYear - nTodayYear) * 12 + llTextMonth - nTodayMonth;
    if (llTextYear >= 1 && llOffset >= INT_MIN && llOffset <= INT_MAX) {
      llYear = llTextYear;
      llMonth = llTextMonth;
    }
  }
  nYear = static_cast<int>(llYear);
  nMonth = static_cast<int>(llMonth);
}
