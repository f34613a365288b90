// Records with known values, whole-record comparison and streams as byte vectors.
#pragma once

#include <afx.h>

#include <vector>

#include "DistinctSettings.h"
#include "SettingsComparison.h"
#include "settings/CalendarSettings.h"

using Bytes = std::vector<BYTE>;

// Every field of a version 0x0130 stream different from its default and from zero; the
// holiday calendar and era choice are left off, so the record saves as 0x0130.
CCalendarSettings MakeDistinctSettings();
// Defaults, as every creator starts.
CCalendarSettings MakeDefaultSettings();

// Compares every field, fonts and rule list included.
void ExpectSameSettings(const CCalendarSettings &a, const CCalendarSettings &b);

Bytes SaveToBytes(CCalendarSettings &settings);

struct LoadResult {
  int nResult;
  ULONG_PTR nPosition;  // where the file was left, from the stream's first byte
};
LoadResult LoadFromBytes(CCalendarSettings &settings, const Bytes &bytes);

// Little-endian appending, to spell out an expected stream.
void AppendWord(Bytes &bytes, WORD w);
void AppendDword(Bytes &bytes, DWORD dw);
void AppendImage(Bytes &bytes, const void *p, size_t n);
