// The fixed texts of the year, month and weekday labels, one row per style.
#pragma once

#include <afx.h>

struct CYearFormat {
  LPCSTR m_pszFormat;
  BOOL m_bEraYear;  // formats the Heisei era year instead of the year
};

inline constexpr int g_nEraBaseYear = 1988;  // the year before the first Heisei year

extern const CYearFormat g_aYearFormats[6];       // year styles 0 to 5
extern const LPCSTR g_aszMonthNames[8][12];      // month styles 0 to 7, January first
extern const LPCSTR g_aszWeekdayNames[5][7];     // weekday styles 0 to 4, Sunday first
