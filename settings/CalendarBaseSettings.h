// The settings fields of the oldest layout: spacing, title and weekday fonts and colours,
// label styles and today marking.
#pragma once

#include <afx.h>

class CCalendarBaseSettings {
 public:
  // Sets no values: every creator calls SetDefaults first.
  CCalendarBaseSettings() = default;
  CCalendarBaseSettings(const CCalendarBaseSettings &) = default;
  CCalendarBaseSettings &operator=(const CCalendarBaseSettings &) = default;
  virtual ~CCalendarBaseSettings();

  virtual void SetDefaults();

  // The font of a face at a point size on the screen; bold unless bNormalWeight.
  void MakeLogFont(CString strFace, int nPoints, BYTE bItalic, BOOL bNormalWeight, LOGFONT *plf);

  // In this order, these widths, they are also the oldest saved layout.
  int m_nColSpacing;
  int m_nRowSpacing;
  BOOL m_bSameFontAsDate;
  int m_nShadowDepth;
  int m_nYearStyle;
  int m_nMonthStyle;
  int m_nTitleAlign;
  LOGFONT m_lfTitle;
  COLORREF m_crTitle;
  int m_nWeekdayStyle;
  LOGFONT m_lfWeekday;
  COLORREF m_crSaturday;
  COLORREF m_crSunday;
  int m_nTodayStyle;
  BOOL m_bSixWeeks;
  COLORREF m_crToday;
};
