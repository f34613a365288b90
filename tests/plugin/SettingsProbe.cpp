#include "SettingsProbe.h"

#include <cstring>

void SetDistinctSettings(CCalendarSettings &s) {
  s.m_nColSpacing = 11;
  s.m_nRowSpacing = 7;
  s.m_bSameFontAsDate = 0;
  s.m_nShadowDepth = 3;
  s.m_nYearStyle = 2;
  s.m_nMonthStyle = 4;
  s.m_nTitleAlign = 3;
  s.m_lfTitle.lfHeight = -25;
  s.m_lfTitle.lfItalic = 1;
  std::strcpy(s.m_lfTitle.lfFaceName, "ＭＳ Ｐゴシック");
  s.m_crTitle = RGB(1, 2, 3);
  s.m_nWeekdayStyle = 1;
  s.m_lfWeekday.lfHeight = -13;
  s.m_lfWeekday.lfWeight = FW_NORMAL;
  s.m_crSaturday = RGB(4, 5, 6);
  s.m_crSunday = RGB(7, 8, 9);
  s.m_nTodayStyle = 5;
  s.m_bSixWeeks = 1;
  s.m_crToday = RGB(10, 11, 12);
  s.m_bSwapYearMonth = 1;
  s.m_crShadow = RGB(13, 14, 15);
  s.m_nBackground = 1;
  s.m_nBitmapPlacement = 2;
  s.m_strBitmapPath = "C:\\壁紙\\no such background.bmp";
  s.m_nWeekStart = 1;
  s.m_nRestDay = 6;
  s.m_bBridgeHolidays = 0;
  s.m_arrHolidays.RemoveAll();
  s.m_arrHolidays.Add(0x0A0A);
  s.m_arrHolidays.Add(0x02DD);
  s.m_arrHolidays.Add(0x0C1F);
  s.m_crHoliday = RGB(16, 17, 18);
}

std::vector<std::string> DiffSettings(const CCalendarSettings &a, const CCalendarSettings &b) {
  std::vector<std::string> astrNames;
  const auto check = [&](bool bSame, const char *pszName) {
    if (!bSame)
      astrNames.push_back(pszName);
  };
#define ORVO_CHECK_FIELD(field) check(a.field == b.field, #field)
#define ORVO_CHECK_FONT(field) check(std::memcmp(&a.field, &b.field, sizeof(LOGFONT)) == 0, #field)
  ORVO_CHECK_FIELD(m_nColSpacing);
  ORVO_CHECK_FIELD(m_nRowSpacing);
  ORVO_CHECK_FIELD(m_bSameFontAsDate);
  ORVO_CHECK_FIELD(m_nShadowDepth);
  ORVO_CHECK_FIELD(m_nYearStyle);
  ORVO_CHECK_FIELD(m_nMonthStyle);
  ORVO_CHECK_FIELD(m_nTitleAlign);
  ORVO_CHECK_FONT(m_lfTitle);
  ORVO_CHECK_FIELD(m_crTitle);
  ORVO_CHECK_FIELD(m_nWeekdayStyle);
  ORVO_CHECK_FONT(m_lfWeekday);
  ORVO_CHECK_FIELD(m_crSaturday);
  ORVO_CHECK_FIELD(m_crSunday);
  ORVO_CHECK_FIELD(m_nTodayStyle);
  ORVO_CHECK_FIELD(m_bSixWeeks);
  ORVO_CHECK_FIELD(m_crToday);
  ORVO_CHECK_FIELD(m_bSwapYearMonth);
  ORVO_CHECK_FIELD(m_crShadow);
  ORVO_CHECK_FIELD(m_nBackground);
  ORVO_CHECK_FIELD(m_nBitmapPlacement);
  ORVO_CHECK_FIELD(m_strBitmapPath);
  ORVO_CHECK_FIELD(m_nWeekStart);
  ORVO_CHECK_FIELD(m_nRestDay);
  ORVO_CHECK_FIELD(m_bBridgeHolidays);
  bool bSameRules = a.m_arrHolidays.GetSize() == b.m_arrHolidays.GetSize();
  for (INT_PTR i = 0; bSameRules && i < a.m_arrHolidays.GetSize(); ++i)
    bSameRules = a.m_arrHolidays[i] == b.m_arrHolidays[i];
  check(bSameRules, "m_arrHolidays");
  ORVO_CHECK_FIELD(m_crHoliday);
#undef ORVO_CHECK_FIELD
#undef ORVO_CHECK_FONT
  return astrNames;
}

std::vector<BYTE> SaveStream(CCalendarSettings &settings) {
  CMemFile file(1024);
  const UINT n = settings.Save(&file);
  std::vector<BYTE> abStream(n);
  file.SeekToBegin();
  file.Read(abStream.data(), n);
  return abStream;
}
