#include "win32util/FixedLocalTime.h"

#include <standin/standin.h>

// The stand-in's clock is the one every module of the process reads.
bool SetFixedLocalTime(const SYSTEMTIME &st, bool) {
  StandinSetLocalTime(&st);
  return true;
}

void ResetLocalTime() { StandinSetLocalTime(nullptr); }
