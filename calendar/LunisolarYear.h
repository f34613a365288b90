// The lunar months that hold the days of one Gregorian year, numbered from the winter
// solstices before and after it.
#pragma once

#include "calendar/Lunisolar.h"

// The Julian day number of a day of the Gregorian calendar.
int DayNumber(int nYear, int nMonth, int nDay);
// The Julian day number of the day in Japan Standard Time (UTC+9) that holds an instant given
// as a Julian ephemeris day.
int JstDayNumber(double dJde);

class CLunisolarYear {
 public:
  // From the month of the winter solstice before the year to the month of the one after next.
  static constexpr int kMaxMonths = 28;

  void Compute(int nYear);
  // False when the day is not in the months computed.
  bool Find(int nDayNumber, CLunisolarDate &date) const;

  int m_nYear = 0;  // 0 until computed
  int m_nMonths = 0;
  int m_anStart[kMaxMonths + 1] = {};  // the day each month starts; the last one ends them
  signed char m_anNumber[kMaxMonths] = {};
  bool m_abLeap[kMaxMonths] = {};
};
