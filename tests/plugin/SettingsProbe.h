// Settings with known values for the chip's tests; compared with the shared SettingsComparison.
#pragma once

#include <afx.h>

#include "SettingsComparison.h"
#include "settings/CalendarSettings.h"

// Every field away from its default.
void SetDistinctSettings(CCalendarSettings &settings);
