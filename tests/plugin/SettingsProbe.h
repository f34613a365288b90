// Settings with known values and a field-by-field comparison that names what differs.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

#include "settings/CalendarSettings.h"

// Every field away from its default.
void SetDistinctSettings(CCalendarSettings &settings);

// Names of the fields in which a and b differ, in declaration order.
std::vector<std::string> DiffSettings(const CCalendarSettings &a, const CCalendarSettings &b);

// The settings stream as Save writes it.
std::vector<BYTE> SaveStream(CCalendarSettings &settings);
