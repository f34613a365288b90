// Brings a month outside 1 to 12 into range by carrying whole years, as counting months on
// from January does: month 13 is January of the next year, month 0 December of the year before.
#pragma once

inline void CarryMonth(long long &llYear, long long &llMonth) {
  long long llYears = (llMonth - 1) / 12;
  long long llIndex = (llMonth - 1) % 12;
  if (llIndex < 0) {
    llIndex += 12;
    --llYears;
  }
  llYear += llYears;
  llMonth = llIndex + 1;
}
