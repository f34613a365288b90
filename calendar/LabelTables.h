// The fixed texts of the year, month and weekday labels, one row per style, and the eras.
#pragma once

#include <afx.h>

#include "settings/SettingStyles.h"

// Which of an era's names a year style writes.
enum EEraName { kEraNone = -1, kEraKanji, kEraLetter, kEraReading };

struct CYearFormat {
  LPCSTR m_pszFormat;           // western: the year; era forms: the era's name, then its year
  EEraName m_eEraName;
  LPCSTR m_pszFirstYearFormat;  // era forms: the era's first year, given only its name; null: as 1
  EYearStyle m_eWesternStyle;   // era forms: the style for the time before the first era
};

struct CEra {
  int m_nFirstYear;  // the first day of the era
  int m_nFirstMonth;
  int m_nFirstDay;
  LPCSTR m_aszName[3];  // by EEraName
};

extern const CYearFormat g_aYearFormats[kYearStyleCount];      // by year style
extern const CEra g_aEras[5];                                 // oldest first
extern const CEra &g_eraFixed;                                // every year's era unless by date
extern const LPCSTR g_aszMonthNames[kMonthStyleCount][12];     // by month style, January first
extern const LPCSTR g_aszWeekdayNames[kWeekdayStyleCount][7];  // by weekday style, Sunday first
