// Whole-record comparison of settings and their saved stream, for every suite that needs them.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

#include "settings/CalendarSettings.h"

// Names of the fields in which a and b differ, in declaration order.
std::vector<std::string> DiffSettings(const CCalendarSettings &a, const CCalendarSettings &b);

// Everything Save writes into a new memory file.
std::vector<BYTE> SaveStream(CCalendarSettings &settings);
