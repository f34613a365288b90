#include "FixedToday.h"

#include <windows.h>
#include <standin/standin.h>

FixedToday::FixedToday(int year, int month, int day) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = 12;
  StandinSetLocalTime(&st);
}

FixedToday::~FixedToday() { StandinSetLocalTime(nullptr); }
