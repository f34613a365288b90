/*
 * Provides the Windows timing calls on top of the POSIX clock functions. The counter and its
 * frequency belong together: one counts nanoseconds and the other says 10^9 per second, so a
 * change to either needs the other changed too.
 */
#include <windows.h>

#include <ctime>

extern "C" {

// Nanoseconds of the monotonic clock.
BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *lpPerformanceCount) {
  if (!lpPerformanceCount) return FALSE;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  lpPerformanceCount->QuadPart = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  return TRUE;
}

BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *lpFrequency) {
  if (!lpFrequency) return FALSE;
  lpFrequency->QuadPart = 1000000000LL;
  return TRUE;
}

// Milliseconds of the monotonic clock, wrapping as the real counter does.
DWORD WINAPI GetTickCount(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<DWORD>(static_cast<unsigned long long>(now.tv_sec) * 1000ULL + now.tv_nsec / 1000000);
}

VOID WINAPI Sleep(DWORD dwMilliseconds) {
  // nanosleep wants less than 10^9 nanoseconds, hence the split: 1500 becomes 1 second and
  // 500000000 nanoseconds.
  timespec pause{static_cast<time_t>(dwMilliseconds / 1000), static_cast<long>(dwMilliseconds % 1000) * 1000000L};
  nanosleep(&pause, nullptr);
}

}  // extern "C"
