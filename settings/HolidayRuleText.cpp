/*
 * Converts holiday rules to Japanese text and back, and decides which rules count as editable.
 * Parsing moves one pointer through the text with small readers, packs what it found into a rule
 * and lets IsEditableHolidayRule check the month and day code. The caller's rule is written only
 * once the whole text has passed, so a failed parse leaves it as it was.
 */
#include "settings/HolidayRuleText.h"

#include <cstring>

namespace {

// Indexed by the day code's last digit; 7 to 9 name no weekday.
const char *const g_apszWeekdayNames[10] = {
    "日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "", "", "",
};
constexpr int kWeekdays = 7;
constexpr int kMaxOccurrence = 5;
constexpr int kMaxDay = 31;
constexpr int kMonths = 12;

void SkipBlanks(const char *&p) {
  while (*p == ' ') ++p;
}

// One or two digits; longer numbers name no month, day or occurrence.
BOOL ReadSmallNumber(const char *&p, int &n) {
  if (*p < '0' || *p > '9') return FALSE;
  n = 0;
  for (int nDigits = 0; *p >= '0' && *p <= '9'; ++p, ++nDigits) {
    if (nDigits == 2) return FALSE;
    n = n * 10 + (*p - '0');
  }
  return TRUE;
}

BOOL ReadWord(const char *&p, const char *pszWord) {
  const size_t nLength = strlen(pszWord);
  if (strncmp(p, pszWord, nLength) != 0) return FALSE;
  p += nLength;
  return TRUE;
}

}  // namespace

CString FormatHolidayRule(HolidayRule wRule) {
  const int nMonth = GetRuleMonth(wRule);
  const int nDayCode = GetRuleDayCode(wRule);
  CString strText;
  if (nDayCode > 0) {
    strText.Format("%2d月 %2d日", nMonth, nDayCode);
  } else {
    // Day code -21 splits into occurrence 2 and weekday 1, the second Monday.
    strText.Format("%2d月 第%1d", nMonth, -nDayCode / 10);
    strText += g_apszWeekdayNames[-nDayCode % 10];
  }
  return strText;
}

BOOL IsEditableHolidayRule(HolidayRule wRule) {
  const int nMonth = GetRuleMonth(wRule);
  const int nDayCode = GetRuleDayCode(wRule);
  if (nMonth < 1 || nMonth > kMonths || nDayCode == 0) return FALSE;
  if (nDayCode > 0) return nDayCode <= kMaxDay;
  const int nOccurrence = -nDayCode / 10;
  return nOccurrence >= 1 && nOccurrence <= kMaxOccurrence && -nDayCode % 10 < kWeekdays;
}

BOOL ParseHolidayRule(LPCSTR pszText, HolidayRule &wRule) {
  const char *p = pszText;
  int nMonth = 0;
  SkipBlanks(p);
  if (!ReadSmallNumber(p, nMonth) || !ReadWord(p, "月")) return FALSE;
  SkipBlanks(p);
  HolidayRule wRead = 0;
  if (ReadWord(p, "第")) {
    int nOccurrence = 0;
    if (!ReadSmallNumber(p, nOccurrence)) return FALSE;
    // A failed ReadWord leaves p in place, so the names can be tried in turn. The search stops at
    // 7 because the empty names after that would match any text.
    int nWeekday = 0;
    while (nWeekday < kWeekdays && !ReadWord(p, g_apszWeekdayNames[nWeekday])) ++nWeekday;
    // The occurrence is checked before packing, since the day code keeps only eight bits: 25 with
    // Sunday would be -250, whose low byte reads as fixed day 6.
    if (nWeekday == kWeekdays || nOccurrence < 1 || nOccurrence > kMaxOccurrence) return FALSE;
    wRead = MakeWeekdayRule(nMonth, nOccurrence, nWeekday);
  } else {
    int nDay = 0;
    // Two digits reach at most 99, which still reads back as a positive day code, so days above 31
    // are left for IsEditableHolidayRule to refuse.
    if (!ReadSmallNumber(p, nDay) || !ReadWord(p, "日") || nDay < 1) return FALSE;
    wRead = MakeFixedRule(nMonth, nDay);
  }
  SkipBlanks(p);
  if (*p != '\0' || !IsEditableHolidayRule(wRead)) return FALSE;
  wRule = wRead;
  return TRUE;
}
