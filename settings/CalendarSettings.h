// The whole settings record of one chip and its saved stream.
#pragma once

#include <afx.h>

#include "settings/CalendarBaseSettings.h"

class CCalendarSettings : public CCalendarBaseSettings {
 public:
  CCalendarSettings() = default;
  CCalendarSettings(const CCalendarSettings &) = default;
  CCalendarSettings &operator=(const CCalendarSettings &) = default;
  ~CCalendarSettings() override;

  void SetDefaults() override;

  // Writes the stream at the file's position; the result is the number of bytes written.
  UINT Save(CFile *pFile);
  // Reads a stream at the file's position. The result is the number of bytes consumed when
  // that is 4 or more, else 0 (not a stream). A damaged stream leaves every field as it was.
  int Load(CFile *pFile);
  void Serialize(CArchive &ar);

  BOOL m_bSwapYearMonth;
  COLORREF m_crShadow;
  int m_nBackground;
  int m_nBitmapPlacement;
  CString m_strBitmapPath;
  int m_nWeekStart;
  int m_nRestDay;
  BOOL m_bBridgeHolidays;
  CWordArray m_arrHolidays;  // HolidayRule words, in the user's order
  COLORREF m_crHoliday;
  int m_nHolidayCalendar;  // 0: the rule list only; 1: Japan's national holidays by law first
  BOOL m_bEraByDate;       // the era in force for the month instead of Heisei for every year
  int m_nLunarStyle;       // under each date: 0 nothing, 1 the 六曜, 2 the old date, 3 both
};
