// The painting's arithmetic: columns and rows over the client area, title and cell positions.
#pragma once

#include <afx.h>

// The area inside half the spacings, split into seven equal columns and equal rows.
struct CPaintGeometry {
  int m_nLeft;           // left edge: half the column spacing in
  int m_nRight;          // right edge: half the column spacing in
  int m_nWidth;          // from the left edge to the right one
  int m_nTop;            // top edge: half the row spacing in
  int m_nHeight;         // from the top edge to half the row spacing above the bottom
  int m_nColWidth;       // a seventh of the width
  int m_nRowHeight;      // the height shared by the rows
  int m_anColCentre[7];  // centre of each column, first column first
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
