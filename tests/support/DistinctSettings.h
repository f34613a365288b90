// A settings record in which every field differs from its default and from zero, for the
// suites that must see each field travel.
#pragma once

#include "settings/CalendarSettings.h"

// Overwrites every field; the weeks start on Monday, the rules are four odd words (0 and 0xFFFF
// among them) and the bitmap path names no file and holds a trail byte 0x5C.
void SetDistinctSettings(CCalendarSettings &settings);
