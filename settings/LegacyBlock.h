// The oldest saved form of the settings: 180 bytes holding the base fields in stored order.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

constexpr UINT kLegacyBlockSize = 180;

// Copies bytes 4 to 179 of the kLegacyBlockSize bytes at pBlock into the base fields; bytes
// 0 to 3 are ignored.
void ReadLegacyBlock(CCalendarBaseSettings &settings, const BYTE *pBlock);

// Reads n bytes holding a settings stream or, when they hold none and are exactly
// kLegacyBlockSize long, the legacy layout. Anything else leaves the settings as they are.
void ReadStreamOrLegacy(CCalendarSettings &settings, const BYTE *pBytes, UINT nLength);
