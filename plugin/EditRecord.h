// The host's edit record: the chip text and bare settings stream read from its blocks, and new
// blocks put in their place.
#pragma once

#include <afx.h>

#include "plugin/HostRecords.h"
#include "settings/CalendarSettings.h"

// The text up to its zero, never past its block; the stream up to the smaller of cbData and
// its block, or a block of the legacy layout. A missing or unlockable block reads as absent.
void ReadEditRecord(const HostEditData &data, CString &strText, CCalendarSettings &settings);

// Replaces both blocks by new ones holding the text and the settings stream. FALSE when a
// block could not be made whole: the record and its blocks are then as they were.
BOOL WriteEditRecord(HostEditData &data, const CString &strText, CCalendarSettings &settings);
