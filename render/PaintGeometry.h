// The painting's arithmetic: columns and rows over the client area, title and cell positions.
#pragma once

#include <afx.h>

struct CPaintGeometry {
  int m_nX0;             // left edge inside half the column spacing
  int m_nX1;             // right edge inside half the column spacing
  int m_nWidth;          // W = x1 - x0
  int m_nY0;             // top edge inside half the row spacing
  int m_nHeight;         // H
  int m_nColWidth;       // C = W / 7
  int m_nRowHeight;      // RH = H / rows
  int m_anColCentre[7];  // X[i]
  int m_nFirstRowCentre;
};

// rc is the client rectangle (left and top 0); nRows the chip's row count.
CPaintGeometry ComputePaintGeometry(const RECT &rc, int nColSpacing, int nRowSpacing, int nRows);

// x of the first and of the second title label for an alignment.
struct CTitlePositions {
  int m_nFirstX;
  int m_nSecondX;
};
CTitlePositions ComputeTitlePositions(const CPaintGeometry &geometry, int nTitleAlign, int nTitleWidth,
                                      int nFirstAdvance, int nSecondWidth);

// Column (0 = first) of a weekday for a week start; weekdays and week starts outside 0 to 6
// (only from a damaged stream) count as their value modulo 7 and as Sunday respectively.
int GetWeekdayColumn(int nWeekday, int nWeekStart);
