#include "DistinctSettings.h"

#include <cstring>

void SetDistinctSettings(CCalendarSettings &s) {
  s.m_nColSpacing = 23;
  s.m_nRowSpacing = -7;
  s.m_bSameFontAsDate = FALSE;
  s.m_nShadowDepth = 99;
  s.m_nYearStyle = -1;
  s.m_nMonthStyle = 7;
  s.m_nTitleAlign = 3;
  s.m_lfTitle.lfHeight = -33;
  s.m_lfTitle.lfItalic = 1;
  std::strncpy(s.m_lfTitle.lfFaceName, "IPAGothic", LF_FACESIZE);  // zeros behind the name
  s.m_crTitle = 0x123456;
  s.m_nWeekdayStyle = 4;
  s.m_lfWeekday.lfHeight = -13;
  s.m_lfWeekday.lfWeight = FW_NORMAL;
  s.m_lfWeekday.lfCharSet = SHIFTJIS_CHARSET;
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
  s.m_nWeekStart = 1;
  s.m_nRestDay = 6;
  s.m_bBridgeHolidays = FALSE;
  s.m_arrHolidays.RemoveAll();
  for (WORD w : {0x0C19, 0x05FF, 0x0000, 0xFFFF}) s.m_arrHolidays.Add(w);
  s.m_crHoliday = 0x0A0B0C;
  s.m_nHolidayCalendar = 1;
  s.m_bEraByDate = TRUE;
  s.m_nLunarStyle = 3;
}

