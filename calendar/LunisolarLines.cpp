#include "calendar/LunisolarLines.h"

#include "calendar/Lunisolar.h"

namespace {

constexpr int kRokuyoLine = 1;
constexpr int kDateLine = 2;

const LPCSTR kaszRokuyo[6] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
const LPCSTR kpszWidestDate = "閏12/30";

bool IsLunarStyle(int nLunarStyle) { return nLunarStyle >= 0 && nLunarStyle <= (kRokuyoLine | kDateLine); }

}  // namespace

int GetLunisolarLineSamples(int nLunarStyle, LPCSTR apszSamples[7]) {
  if (!IsLunarStyle(nLunarStyle)) return 0;
  int nSamples = 0;
  if (nLunarStyle & kRokuyoLine) {
    for (LPCSTR pszName : kaszRokuyo) apszSamples[nSamples++] = pszName;
  }
  if (nLunarStyle & kDateLine) apszSamples[nSamples++] = kpszWidestDate;
  return nSamples;
}

int GetLunisolarLineCount(int nLunarStyle) {
  if (!IsLunarStyle(nLunarStyle)) return 0;
  return ((nLunarStyle & kRokuyoLine) != 0) + ((nLunarStyle & kDateLine) != 0);
}

int GetLunisolarLines(int nLunarStyle, int nYear, int nMonth, int nDay, CString astrLines[2]) {
  CLunisolarDate date{};
  if (GetLunisolarLineCount(nLunarStyle) == 0 || !GetLunisolarDate(nYear, nMonth, nDay, date)) return 0;
  int nLines = 0;
  if (nLunarStyle & kRokuyoLine) astrLines[nLines++] = kaszRokuyo[date.nRokuyo];
  if (nLunarStyle & kDateLine) astrLines[nLines++].Format(date.bLeap ? "閏%d/%d" : "%d/%d", date.nMonth, date.nDay);
  return nLines;
}
