#include "win32util/FixedToday.h"

#include "win32util/FixedLocalTime.h"

#include "afx/AfxGregorian.h"

namespace {

// Fixed days not yet released; the real clock comes back when none is left.
int g_nFixed;

}  // namespace

int FixToday(int nYear, int nMonth, int nDay) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(nYear);
  st.wMonth = static_cast<WORD>(nMonth);
  st.wDay = static_cast<WORD>(nDay);
  st.wDayOfWeek = static_cast<WORD>(AfxGetDayOfWeek(nYear, nMonth, nDay));
  st.wHour = 12;
  return SetFixedLocalTime(st, g_nFixed++ == 0) ? 1 : 0;
}

void ReleaseFixedToday(void) {
  if (g_nFixed > 0 && --g_nFixed == 0) ResetLocalTime();
}
