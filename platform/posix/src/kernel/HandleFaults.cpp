/*
 * Numbers each fault from one process-wide atomic counter and prints it only while that number is
 * within the limit.
 */
#include "kernel/HandleFaults.h"

#include <standin/standin.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr LONG kReportedFaults = 100;

std::atomic<LONG> g_nFaults{0};

}  // namespace

namespace standin {

void ReportHandleFault(const char *format, ...) {
  // One atomic step, so concurrent callers get distinct numbers and just one of them prints the
  // closing note.
  const LONG nFault = ++g_nFaults;
  if (nFault > kReportedFaults) return;
  char text[256];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 255 characters.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::fprintf(stderr, "stand-in: handle fault %ld: %s%s\n", static_cast<long>(nFault), text,
               nFault == kReportedFaults ? " (later faults are counted, not reported)" : "");
}

}  // namespace standin

extern "C" {

// Includes the faults that were not printed.
LONG WINAPI StandinHandleFaults(void) { return g_nFaults.load(); }

}  // extern "C"
