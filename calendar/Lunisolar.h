// The date of the old lunisolar calendar of Japan and its 六曜 for a day of 1873 to 2200,
// computed from the new moons and the principal solar terms in Japan Standard Time.
#pragma once

struct CLunisolarDate {
  int nMonth;    // 1 to 12
  bool bLeap;    // a leap month (閏), numbered as the month before it
  int nDay;      // 1 to 30
  int nRokuyo;   // 0 先勝, 1 友引, 2 先負, 3 仏滅, 4 大安, 5 赤口
};

// False for a day that does not exist or lies outside 1873-01-01 to 2200-12-31. The events of a
// year are computed on its first day asked for and kept for the next ones.
bool GetLunisolarDate(int nYear, int nMonth, int nDay, CLunisolarDate &date);
