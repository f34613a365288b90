// The settings stream saved whole into memory of its own, or not at all: a stream cut short
// (memory that ran out as the file grew) never reaches the host.
#pragma once

#include <afx.h>

#include <cstdlib>
#include <memory>

#include "settings/CalendarSettings.h"

struct CFreeDeleter {
  void operator()(BYTE *p) const { std::free(p); }
};

// The stream and its length, or null when it could not be saved whole.
std::unique_ptr<BYTE, CFreeDeleter> SaveWholeStream(CCalendarSettings &settings, UINT &nLength);
