// Reads arbitrary text as a chip's month specification, then works the month model over it.
//
// Input: the first byte picks the fixed today, the rest is the text (embedded NULs included).
// Whatever the text, the target month must be 1 to 12 with an offset that agrees with it; an
// ASCII text naming a month 1 to 12 of a year from 1 on must give exactly that month. Then the
// grid arithmetic, the labels and the holiday rules (the factory list and the input's bytes read
// as rules) run over the target month.
#include <afx.h>
#include "win32util/FixedToday.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/CalendarMonth.h"
#include "settings/CalendarSettings.h"
#include "settings/HolidayRule.h"

namespace {

struct CToday {
  WORD m_wYear, m_wMonth, m_wDay;
};

// Ordinary days, month and year ends, a leap day and the ends of the clock's range.
constexpr CToday kTodays[] = {
    {2003, 6, 15}, {2000, 2, 29}, {1999, 12, 31}, {2004, 1, 1},
    {2019, 4, 30}, {1601, 1, 1},  {9999, 12, 31}, {2024, 11, 30},
};

// Large enough that the reference values below never saturate as the model's reading does.
constexpr long long kReferenceLimit = 1000000000;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// atoi over [pch, pch + nLength), or false when the magnitude leaves the reference range.
bool ReferenceNumber(const char *pch, size_t nLength, long long &llValue) {
  size_t i = 0;
  bool bNegative = false;
  if (i < nLength && (pch[i] == '+' || pch[i] == '-')) bNegative = pch[i++] == '-';
  llValue = 0;
  for (; i < nLength && IsDigit(pch[i]); ++i) {
    llValue = llValue * 10 + (pch[i] - '0');
    if (llValue > kReferenceLimit) return false;
  }
  if (bNegative) llValue = -llValue;
  return true;
}

// Today plus nOffset months, as year and month 1 to 12.
void AddMonths(const CToday &today, long long nOffset, long long &llYear, long long &llMonth) {
  const long long llIndex = today.m_wYear * 12LL + (today.m_wMonth - 1) + nOffset;
  llYear = llIndex >= 0 ? llIndex / 12 : -((-llIndex + 11) / 12);
  llMonth = llIndex - llYear * 12 + 1;
}

// The target month a plain ASCII text must give, when the text names one exactly.
bool ReferenceTarget(const std::string &strText, const CToday &today, long long &llYear,
                     long long &llMonth) {
  for (unsigned char ch : strText) {
    if (ch >= 0x80) return false;  // double-byte texts are left to the crash checks
  }
  size_t nStart = 0;
  while (nStart < strText.size() && (strText[nStart] == ' ' || (strText[nStart] >= '\t' && strText[nStart] <= '\r')))
    ++nStart;
  const std::string strTrimmed = strText.substr(nStart);
  size_t nEndA = 0;
  while (nEndA < strTrimmed.size() && (IsDigit(strTrimmed[nEndA]) || strTrimmed[nEndA] == '+' || strTrimmed[nEndA] == '-'))
    ++nEndA;
  size_t nStartB = nEndA;
  while (nStartB < strTrimmed.size() && !IsDigit(strTrimmed[nStartB])) ++nStartB;
  size_t nEndB = nStartB;
  while (nEndB < strTrimmed.size() && IsDigit(strTrimmed[nEndB])) ++nEndB;

  long long llA = 0, llB = 0;
  if (!ReferenceNumber(strTrimmed.data(), nEndA, llA) ||
      !ReferenceNumber(strTrimmed.data() + nStartB, nEndB - nStartB, llB)) {
    return false;
  }
  if (nEndB == nStartB && nEndA < 4) {
    AddMonths(today, llA, llYear, llMonth);
    return true;
  }
  if (nEndB == nStartB) {
    llB = llA % 100;
    llA /= 100;
  }
  if (llA < 30) llA += 2000;
  else if (llA < 100) llA += 1900;
  llYear = llA;
  llMonth = llB;
  const long long llOffset = (llYear - today.m_wYear) * 12 + llMonth - today.m_wMonth;
  return llYear >= 1 && llMonth >= 1 && llMonth <= 12 && llOffset >= INT_MIN && llOffset <= INT_MAX;
}

long long OffsetOf(const CalendarMonth &month) {
  return (static_cast<long long>(month.GetYear()) - month.GetTodayYear()) * 12 + month.GetMonth() - month.GetTodayMonth();
}

void CheckTarget(const CalendarMonth &month, const CToday &today) {
  if (month.GetTodayYear() != today.m_wYear || month.GetTodayMonth() != today.m_wMonth ||
      month.GetTodayDay() != today.m_wDay) {
    abort();
  }
  if (month.GetMonth() < 1 || month.GetMonth() > 12 || month.GetOffset() != OffsetOf(month)) abort();
}

bool IsLeap(long long llYear) { return llYear % 4 == 0 && (llYear % 100 != 0 || llYear % 400 == 0); }

void CheckGrid(CalendarMonth &month, CCalendarSettings settings) {
  const int nDays = month.GetDaysInMonth();
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (nDays != kDays[month.GetMonth() - 1] + (month.GetMonth() == 2 && IsLeap(month.GetYear()) ? 1 : 0)) abort();
  const int nFirst = month.GetFirstWeekday();
  if (nFirst < 0 || nFirst > 6) abort();
  // Weekdays run on across the month end (the calendar's formula holds from year 1 on).
  if (month.GetYear() >= 1 && month.GetYear() < INT_MAX) {
    const int nNextYear = month.GetMonth() == 12 ? month.GetYear() + 1 : month.GetYear();
    const int nNextMonth = month.GetMonth() % 12 + 1;
    if (CalendarMonth::DayOfWeek(nNextYear, nNextMonth, 1) != (nFirst + nDays) % 7) abort();
  }
  // Every start of the week (and a damaged one) gives just enough rows for the month.
  for (int nStart = -1; nStart <= 7; ++nStart) {
    settings.m_nWeekStart = nStart;
    month.ApplySettings(settings);
    const int nColumn = (nFirst + 7 - (nStart >= 0 && nStart <= 6 ? nStart : 0)) % 7;
    const int nRows = month.GetWeekRows();
    if (nRows < 4 || nRows > 6 || nRows * 7 < nColumn + nDays || (nRows - 1) * 7 >= nColumn + nDays) abort();
  }
}

void CheckLabels(CalendarMonth &month, CCalendarSettings settings) {
  for (int nStyle = -2; nStyle <= 8; ++nStyle) {
    settings.m_nYearStyle = settings.m_nMonthStyle = settings.m_nWeekdayStyle = nStyle;
    month.ApplySettings(settings);
    const CString strYear = month.GetYearLabel();
    const CString strMonth = month.GetMonthLabel();
    if (nStyle < 0 && (!strYear.IsEmpty() || !strMonth.IsEmpty())) abort();
    // The plain styles are ASCII, whatever the execution charset.
    char szExpected[32];
    if (nStyle == 0) snprintf(szExpected, sizeof szExpected, "%d", month.GetYear());
    if (nStyle == 3) snprintf(szExpected, sizeof szExpected, "H%d", month.GetYear() - 1988);
    if ((nStyle == 0 || nStyle == 3) && strYear != szExpected) abort();
    for (int nWeekday = -1; nWeekday <= 7; ++nWeekday) {
      const CString strWeekday = month.GetWeekdayLabel(nWeekday);
      if ((nWeekday < 0 || nWeekday > 6 || nStyle < 0) && !strWeekday.IsEmpty()) abort();
    }
  }
}

// The fixed days of the factory rules are always marked; a holiday never lies outside 1 to 31.
void CheckHolidays(CalendarMonth &month, const CWordArray &arrRules, bool bFactory) {
  month.ApplyHolidays(arrRules);
  for (INT_PTR i = 0; bFactory && i < arrRules.GetSize(); ++i) {
    const HolidayRule wRule = arrRules.GetAt(i);
    const int nCode = GetRuleDayCode(wRule);
    if (nCode > 0 && !month.IsHoliday(GetRuleMonth(wRule), nCode)) abort();
  }
  for (int nMonth = -1; nMonth <= 14; ++nMonth) {
    if ((month.IsHoliday(nMonth, 0) || month.IsHoliday(nMonth, 32)) ||
        ((nMonth < 1 || nMonth > 12) && month.IsHoliday(nMonth, 1))) {
      abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize) {
  if (nSize == 0 || nSize > INT_MAX) return 0;
  const CToday &today = kTodays[pData[0] % (sizeof kTodays / sizeof kTodays[0])];
  FixedToday fixed(today.m_wYear, today.m_wMonth, today.m_wDay);

  const std::string strText(reinterpret_cast<const char *>(pData + 1), nSize - 1);
  CalendarMonth month;
  month.SetMonthSpec(CString(strText.data(), static_cast<int>(strText.size())));
  CheckTarget(month, today);
  long long llYear = 0, llMonth = 0;
  if (ReferenceTarget(strText, today, llYear, llMonth) && (month.GetYear() != llYear || month.GetMonth() != llMonth)) {
    abort();
  }

  CCalendarSettings settings;
  settings.SetDefaults();
  CheckGrid(month, settings);
  CheckLabels(month, settings);
  for (BOOL bBridge : {FALSE, TRUE}) {
    settings.m_bBridgeHolidays = bBridge;
    month.ApplySettings(settings);
    CheckHolidays(month, settings.m_arrHolidays, true);
  }
  // The text's bytes as rules: months and day codes of every kind.
  CWordArray arrRules;
  arrRules.SetSize(static_cast<INT_PTR>((nSize - 1) / 2));
  for (INT_PTR i = 0; i < arrRules.GetSize(); ++i)
    arrRules.SetAt(i, static_cast<WORD>(pData[1 + 2 * i] << 8 | pData[2 + 2 * i]));
  CheckHolidays(month, arrRules, false);
  return 0;
}
