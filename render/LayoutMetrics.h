// The layout's arithmetic on measured text sizes: title metrics, row count, default size.
#pragma once

#include <afx.h>

// What the layout measured, with the settings its arithmetic reads.
struct CLayoutMeasures {
  SIZE m_sizeTitleFirst;   // first title label in the title font
  SIZE m_sizeTitleSecond;  // second title label
  SIZE m_sizeWeekdayMax;   // widest and tallest weekday label
  SIZE m_sizeDate;         // "88" in the date font
  SIZE m_sizeLunarLine;    // the widest line under a date and a line's height; 0 without lines
  int m_nLunarLines;       // lines under each date
  BOOL m_bShowTitle;       // the year or the month label is shown
  BOOL m_bYearShown;       // the year style is not -1 (also when the labels are swapped)
  BOOL m_bShowWeekdays;
  int m_nWeeks;
  int m_nColSpacing;
  int m_nRowSpacing;
  int m_nShadowDepth;
  int m_nTitleAlign;
};

struct CLayoutMetrics {
  int m_nTitleFirstAdvance;
  int m_nTitleSecondWidth;
  int m_nTitleWidth;
  int m_nTitleOffsetY;
  int m_nWeekdayOffsetY;
  int m_nDateOffsetX;
  int m_nDateOffsetY;
  int m_nBlockShiftY;    // a number moves up by this to centre it with its lines; 0 without
  int m_nLunarHeight;    // all lines under a date
  int m_nLunarOffsetY;   // the first line's top from the row's centre
  SIZE m_sizeNumberCell;  // the part of a date's cell its number would have without the lines
  SIZE m_sizeDateCell;    // the whole cell, with the spacings
  SIZE m_sizeDefault;
  int m_nRows;
};

CLayoutMetrics ComputeLayoutMetrics(const CLayoutMeasures &measures);
