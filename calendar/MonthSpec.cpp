#include "calendar/CalendarMonth.h"

#include <climits>

#include "calendar/MonthCarry.h"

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

void CalendarMonth::SetMonthSpec(CString strSpec) {
  strSpec.TrimLeft();
  // Byte by byte is enough: no byte of a double-byte character is an ASCII digit or sign.
  LPCSTR pch = strSpec;
  const int nLength = strSpec.GetLength();
  int nEndA = 0;
  while (nEndA < nLength && IsSignOrDigit(pch[nEndA])) ++nEndA;
  int nStartB = nEndA;
  while (nStartB < nLength && !IsDigit(pch[nStartB])) ++nStartB;
  int nEndB = nStartB;
  while (nEndB < nLength && IsDigit(pch[nEndB])) ++nEndB;

  const int nA = ReadNumber(pch, nEndA);
  if (nEndB == nStartB && nEndA < 4) {
    ReadToday();
    m_nOffset = nA;
    Normalize();
    return;
  }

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

  m_nOffset = 0;
  Normalize();
  // Texts such as 2003/13 or 1234 name a month outside 1 to 12: carry it into the year. A year
  // below 1, or one too far away for its month offset to fit an int, shows the current month.
  CarryMonth(llYear, llMonth);
  const long long llOffset = (llYear - m_nTodayYear) * 12 + llMonth - m_nTodayMonth;
  if (llYear < 1 || llOffset < INT_MIN || llOffset > INT_MAX) return;
  m_nYear = static_cast<int>(llYear);
  m_nMonth = static_cast<int>(llMonth);
  UpdateOffset();
}

void CalendarMonth::ReadToday() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  m_nTodayYear = st.wYear;
  m_nTodayMonth = st.wMonth;
  m_nTodayDay = st.wDay;
  Normalize();
}

void CalendarMonth::Normalize() {
  // Division rather than stepping a year at a time, so a large offset costs nothing.
  long long llYear = m_nTodayYear;
  long long llMonth = static_cast<long long>(m_nTodayMonth) + m_nOffset;
  CarryMonth(llYear, llMonth);
  m_nYear = static_cast<int>(llYear);
  m_nMonth = static_cast<int>(llMonth);
}

void CalendarMonth::UpdateOffset() {
  const long long llOffset =
      (static_cast<long long>(m_nYear) - m_nTodayYear) * 12 + m_nMonth - m_nTodayMonth;
  m_nOffset = static_cast<int>(llOffset < INT_MIN ? INT_MIN : llOffset > INT_MAX ? INT_MAX : llOffset);
}
