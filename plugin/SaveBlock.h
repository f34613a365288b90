// The saved-data block in the host's memory: a 32-bit length n, then n bytes of settings.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

// Reads a block into the settings: a settings stream, or the legacy 180-byte layout. A null
// block, n = 0 or a block neither form recognises leaves the settings as they are. Reads
// exactly the 4 + n bytes the block's length claims, never more.
void ReadSaveBlock(CCalendarSettings &settings, const BYTE *pBlock);

// Resizes the host's block to n + 8 bytes and writes n and the settings stream into it.
// Returns 1; 0 when the stream cannot be saved whole or the block cannot be resized, leaving
// the host's handle and block as they were.
int WriteSaveBlock(CCalendarSettings &settings, HGLOBAL *phData);
