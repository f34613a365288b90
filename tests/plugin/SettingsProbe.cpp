/*
 * Fills a settings object with fixed values that differ among similar fields, such as the colours
 * built from 1 to 18, so that a field dropped or swaped in a save and reload shows up in a
 * comparison.
 */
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
  // Emptying the list first leaves exactly these three entries, whatever it held before. They are
  // deliberately not in numeric order.
  s.m_arrHolidays.RemoveAll();
  s.m_arrHolidays.Add(0x0A0A);
  s.m_arrHolidays.Add(0x02DD);
  s.m_arrHolidays.Add(0x0C1F);
  s.m_crHoliday = RGB(16, 17, 18);
  s.m_nHolidayCalendar = 1;
  s.m_bEraByDate = TRUE;
}
