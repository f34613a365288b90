// What the stand-in's user interface does not handle is said once on stderr when the
// environment variable ORVOCAL_STANDIN_REPORT is set (to anything but "0"), so that a
// divergence from the real platform shows instead of passing silently.
#pragma once
#include <windows.h>

namespace standin::user {

// Reports "<what>" once per distinct text.
void ReportOnce(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A message a window procedure of the stand-in does not handle.
void ReportUnhandledMessage(const char *className, UINT uMsg);

// Style bits of a window that its class here does not implement.
void ReportUnhandledStyle(const char *className, DWORD bits);

// An exception a procedure of the stand-in caught and did not let out (what() of a standard
// one, or null).
void ReportSwallowedException(const char *what) noexcept;

}  // namespace standin::user
