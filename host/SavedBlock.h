// The chip's saved-data block as the host keeps it: a 32-bit little-endian length n, then n
// bytes of the plug-in's own data.
#pragma once

#include "PluginExports.h"

#include <windows.h>

#include <string>
#include <vector>

using ByteVector = std::vector<BYTE>;

// The block with n = 0, which leaves a new chip at its factory settings.
ByteVector EmptySavedBlock();

// Reads a block file ("-": standard input): at least the length field and n bytes behind it.
// Bytes after those are not part of the block and are dropped.
bool ReadSavedBlockFile(const std::string &strPath, ByteVector &block, std::string &strError);

// Copies the framed block (n + 4 bytes) out of the global memory the plug-in wrote it into,
// checking n against the memory's size.
bool CopySavedBlock(HGLOBAL hData, ByteVector &block, std::string &strError);

// The chip's saved-data block, as GetSaveData writes it into a global memory block of the host's.
bool FetchSavedBlock(const PluginExports &exports, CCalendarChip *pChip, ByteVector &block, std::string &strError);
