#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <cstring>

CCalendarSettings MakeDefaultSettings() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

CCalendarSettings MakeDistinctSettings() {
  CCalendarSettings s = MakeDefaultSettings();
  s.m_nColSpacing = 21;
  s.m_nRowSpacing = -7;
  s.m_bSameFontAsDate = FALSE;
  s.m_nShadowDepth = 99;
  s.m_nYearStyle = -1;
  s.m_nMonthStyle = 7;
  s.m_nTitleAlign = 3;
  s.m_lfTitle.lfHeight = -33;
  s.m_lfTitle.lfItalic = 1;
  strcpy(s.m_lfTitle.lfFaceName, "IPAGothic");
  s.m_crTitle = 0x123456;
  s.m_nWeekdayStyle = 4;
  s.m_lfWeekday.lfWeight = 400;
  s.m_lfWeekday.lfCharSet = 128;
  s.m_crSaturday = 0x654321;
  s.m_crSunday = 0x0000FE;
  s.m_nTodayStyle = 5;
  s.m_bSixWeeks = TRUE;
  s.m_crToday = 0x00FF00;
  s.m_bSwapYearMonth = TRUE;
  s.m_crShadow = 0x101010;
  s.m_nBackground = 1;
  s.m_nBitmapPlacement = 2;
  s.m_strBitmapPath = "C:\\壁紙\\ソフト.bmp";
  s.m_nWeekStart = 3;
  s.m_nRestDay = 6;
  s.m_bBridgeHolidays = FALSE;
  s.m_arrHolidays.RemoveAll();
  for (WORD w : {0x0C19, 0x05FF, 0x0000, 0xFFFF}) s.m_arrHolidays.Add(w);
  s.m_crHoliday = 0x0A0B0C;
  return s;
}

void ExpectSameSettings(const CCalendarSettings &a, const CCalendarSettings &b) {
  EXPECT_EQ(DiffSettings(a, b), std::vector<std::string>());
}

Bytes SaveToBytes(CCalendarSettings &settings) { return SaveStream(settings); }

LoadResult LoadFromBytes(CCalendarSettings &settings, const Bytes &bytes) {
  // A copy of exactly these bytes, so that reading one past them is caught.
  Bytes block(bytes);
  CMemFile file(block.empty() ? nullptr : block.data(), static_cast<UINT>(block.size()));
  const int nResult = settings.Load(&file);
  return {nResult, file.GetPosition()};
}

void AppendWord(Bytes &bytes, WORD w) {
  bytes.push_back(static_cast<BYTE>(w));
  bytes.push_back(static_cast<BYTE>(w >> 8));
}

void AppendDword(Bytes &bytes, DWORD dw) {
  AppendWord(bytes, static_cast<WORD>(dw));
  AppendWord(bytes, static_cast<WORD>(dw >> 16));
}

void AppendImage(Bytes &bytes, const void *p, size_t n) {
  const BYTE *pb = static_cast<const BYTE *>(p);
  bytes.insert(bytes.end(), pb, pb + n);
}
