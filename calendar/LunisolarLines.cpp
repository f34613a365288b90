/*
 * Turns a lunar style and a Gregorian day into the short texts that stand under that day. The two
 * style predicates decide which lines exist, and the count, the samples and the lines themselves
 * all go through them, so the three agree for any style value.
 */
#include "calendar/LunisolarLines.h"

#include <cstring>

#include "calendar/Lunisolar.h"
#include "settings/SettingStyles.h"

namespace {

const LPCSTR kaszRokuyo[6] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
const LPCSTR kpszWidestDate = "閏12/30";

// Writes a number of one or two digits, as the old calendar's months and days are.
char *WriteNumber(char *pch, int n) {
  if (n >= 10) *pch++ = static_cast<char>('0' + n / 10 % 10);
  *pch++ = static_cast<char>('0' + n % 10);
  return pch;
}

bool ShowsRokuyo(int nLunarStyle) { return nLunarStyle == kLunarRokuyo || nLunarStyle == kLunarBoth; }
bool ShowsDate(int nLunarStyle) { return nLunarStyle == kLunarDate || nLunarStyle == kLunarBoth; }

}  // namespace

int GetLunisolarLineSamples(int nLunarStyle, LPCSTR apszSamples[7]) {
  int nSamples = 0;
  if (ShowsRokuyo(nLunarStyle)) {
    for (LPCSTR pszName : kaszRokuyo) apszSamples[nSamples++] = pszName;
  }
  if (ShowsDate(nLunarStyle)) apszSamples[nSamples++] = kpszWidestDate;
  return nSamples;
}

int GetLunisolarLineCount(int nLunarStyle) {
  return ShowsRokuyo(nLunarStyle) + ShowsDate(nLunarStyle);
}

int GetLunisolarLines(int nLunarStyle, int nYear, int nMonth, int nDay, CString astrLines[2]) {
  CLunisolarDate date{};
  // The style is tested first, so one without lines never starts the astronomical computation; on
  // a return of 0 here astrLines is left untouched.
  if (GetLunisolarLineCount(nLunarStyle) == 0 || !GetLunisolarDate(nYear, nMonth, nDay, date)) return 0;
  int nLines = 0;
  if (ShowsRokuyo(nLunarStyle)) astrLines[nLines++] = kaszRokuyo[date.nRokuyo];
  if (ShowsDate(nLunarStyle)) {
    // By hand rather than by format: a layout writes one for every date.
    char szDate[16] = "閏";
    // An ordinary month is written over the 閏 from the first byte, a leap month after it: month 4,
    // day 9 gives 4/9 or 閏4/9.
    char *pch = WriteNumber(szDate + (date.bLeap ? std::strlen(szDate) : 0), date.nMonth);
    *pch++ = '/';
    *WriteNumber(pch, date.nDay) = '\0';
    astrLines[nLines++] = szDate;
  }
  return nLines;
}
