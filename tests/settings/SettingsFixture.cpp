/*
 * Builds records with known contents and moves them to and from byte vectors for the settings
 * tests.
 */
#include "SettingsFixture.h"

#include <gtest/gtest.h>

CCalendarSettings MakeDefaultSettings() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

CCalendarSettings MakeDistinctSettings() {
  CCalendarSettings s = MakeDefaultSettings();
  SetDistinctSettings(s);
  s.m_nHolidayCalendar = 0;
  s.m_bEraByDate = FALSE;
  // Any other lunar style would make the record save as 0x0160.
  s.m_nLunarStyle = 0;
  return s;
}

void ExpectSameSettings(const CCalendarSettings &a, const CCalendarSettings &b) {
  // Expecting an empty list makes a failure print the differences found.
  EXPECT_EQ(DiffSettings(a, b), std::vector<std::string>());
}

Bytes SaveToBytes(CCalendarSettings &settings) { return SaveStream(settings); }

LoadResult LoadFromBytes(CCalendarSettings &settings, const Bytes &bytes) {
  // A copy of exactly these bytes, so that reading one past them is caught.
  Bytes block(bytes);
  // The file works directly on the block, which is declared first and so outlives it.
  CMemFile file(block.empty() ? nullptr : block.data(), static_cast<UINT>(block.size()));
  const int nResult = settings.Load(&file);
  // Both are returned because they can differ: a wrong magic gives result 0 at position 2.
  return {nResult, file.GetPosition()};
}

void AppendWord(Bytes &bytes, WORD w) {
  bytes.push_back(static_cast<BYTE>(w));
  bytes.push_back(static_cast<BYTE>(w >> 8));
}

void AppendDword(Bytes &bytes, DWORD dw) {
  // Low word first: 0x12345678 becomes 78 56 34 12.
  AppendWord(bytes, static_cast<WORD>(dw));
  AppendWord(bytes, static_cast<WORD>(dw >> 16));
}

void AppendImage(Bytes &bytes, const void *p, size_t n) {
  const BYTE *pb = static_cast<const BYTE *>(p);
  bytes.insert(bytes.end(), pb, pb + n);
}
