#include "FixedDate.h"

#include <windows.h>
#include <standin/standin.h>

// Only the stand-in's clock can be fixed; the plug-in reads it through GetLocalTime.
void FixLocalDate(int nYear, int nMonth, int nDay) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(nYear);
  st.wMonth = static_cast<WORD>(nMonth);
  st.wDay = static_cast<WORD>(nDay);
  st.wHour = 12;
  StandinSetLocalTime(&st);
}
