// The local clock, which tests and hosts can fix so that nothing depends on the real date.
#include <windows.h>
#include <standin/standin.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>

namespace {

// Guards g_fixed, which may be set on one thread while another asks for the time.
std::mutex g_lock;
std::optional<SYSTEMTIME> g_fixed;

// Both conversions work in UTC, so the machine's time zone cannot move the date to another day.
WORD weekdayOf(int y, int m, int d) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = d;
  t.tm_hour = 12;
  std::time_t when = timegm(&t);
  std::tm out{};
  gmtime_r(&when, &out);
  return static_cast<WORD>(out.tm_wday);
}

std::optional<SYSTEMTIME> fromEnvironment() {
  const char *text = std::getenv("ORVOCAL_TODAY");
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The final %c catches anything after the day: 2024-05-06 fills three fields and passes,
  // 2024-05-06x fills four and is refused.
  if (!text || std::sscanf(text, "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  if (y < 1601 || y > 30827 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(m);
  st.wDay = static_cast<WORD>(d);
  st.wHour = 12;
  st.wDayOfWeek = weekdayOf(y, m, d);
  return st;
}

}  // namespace

extern "C" {

// A time set through StandinSetLocalTime comes first, then the environment's date at noon, then
// the real clock. The environment is read again on each call that finds no fixed time.
VOID WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (!lpSystemTime) return;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_fixed) {
      *lpSystemTime = *g_fixed;
      return;
    }
  }
  if (auto env = fromEnvironment()) {
    *lpSystemTime = *env;
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm t{};
  localtime_r(&now.tv_sec, &t);
  lpSystemTime->wYear = static_cast<WORD>(t.tm_year + 1900);
  lpSystemTime->wMonth = static_cast<WORD>(t.tm_mon + 1);
  lpSystemTime->wDayOfWeek = static_cast<WORD>(t.tm_wday);
  lpSystemTime->wDay = static_cast<WORD>(t.tm_mday);
  lpSystemTime->wHour = static_cast<WORD>(t.tm_hour);
  lpSystemTime->wMinute = static_cast<WORD>(t.tm_min);
  // tm_sec can be 60 in a leap second, which is reported as 59.
  lpSystemTime->wSecond = static_cast<WORD>(t.tm_sec > 59 ? 59 : t.tm_sec);
  lpSystemTime->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

void WINAPI StandinSetLocalTime(const SYSTEMTIME *pTime) {
  std::lock_guard<std::mutex> guard(g_lock);
  if (pTime) {
    SYSTEMTIME st = *pTime;
    // The caller's weekday is ignored and worked out from the date, so the two agree.
    st.wDayOfWeek = weekdayOf(st.wYear, st.wMonth, st.wDay);
    g_fixed = st;
  } else {
    g_fixed.reset();
  }
}

}  // extern "C"
