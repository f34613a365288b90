/*
 * Divides the client rectangle into seven columns and equal rows, then places titles and weekdays
 * in that grid. ComputeTitlePositions works on the edges ComputePaintGeometry returns, so the
 * geometry has to be computed first.
 */
#include "render/PaintGeometry.h"

#include "render/PixelRange.h"
#include "settings/SettingStyles.h"

CPaintGeometry ComputePaintGeometry(const RECT &rc, int nColSpacing, int nRowSpacing, int nRows) {
  const long long nHalfCol = ClampPixels(nColSpacing) / 2;
  const long long nHalfRow = ClampPixels(nRowSpacing) / 2;

  CPaintGeometry geometry = {};
  const long long nLeft = ClampPixels(rc.left) + nHalfCol;
  const long long nRight = ClampPixels(rc.right) - nHalfCol;
  const long long nWidth = nRight - nLeft;
  const long long nTop = ClampPixels(rc.top) + nHalfRow;
  const long long nHeight = ClampPixels(rc.bottom) - nTop - nHalfRow;
  // A chip laid out at least once has four rows or more; before that nothing is divided by 0.
  const long long nRowHeight = nRows > 0 ? nHeight / nRows : 0;

  geometry.m_nLeft = ClampPixels(nLeft);
  geometry.m_nRight = ClampPixels(nRight);
  geometry.m_nWidth = ClampPixels(nWidth);
  geometry.m_nTop = ClampPixels(nTop);
  geometry.m_nHeight = ClampPixels(nHeight);
  geometry.m_nColWidth = ClampPixels(nWidth / 7);
  geometry.m_nRowHeight = ClampPixels(nRowHeight);
  // Each centre is taken from the full width, so the rounding of the column width does not add up.
  // For a width of 100 the last centre is 650 / 7 = 92 from the left edge, while steps of 14 from
  // 7 would end at 91.
  for (int i = 0; i < 7; ++i)
    geometry.m_anColCentre[i] = ClampPixels(nLeft + (nWidth / 2 + i * nWidth) / 7);
  geometry.m_nFirstRowCentre = ClampPixels(nTop + nRowHeight / 2);
  return geometry;
}

CTitlePositions ComputeTitlePositions(const CPaintGeometry &geometry, int nTitleAlign, int nTitleWidth,
                                      int nFirstAdvance, int nSecondWidth) {
  const long long nLeft = geometry.m_nLeft;
  const long long nRight = geometry.m_nRight;
  long long nFirstX = nLeft;
  switch (nTitleAlign) {
    case kTitleCentred:
      // A title wider than the area starts left of its edge: width 100 and title 120 give -10.
      nFirstX = nLeft + (geometry.m_nWidth - static_cast<long long>(nTitleWidth)) / 2;
      break;
    case kTitleRight:
      nFirstX = nRight - nTitleWidth;
      break;
    case kTitleSplit:
      // The second label ends at the right edge, and the advance and total width play no part.
      return {ClampPixels(nLeft), ClampPixels(nRight - nSecondWidth)};
    default:  // left, and any value a damaged stream brings
      break;
  }
  return {ClampPixels(nFirstX), ClampPixels(nFirstX + nFirstAdvance)};
}

int GetWeekdayColumn(int nWeekday, int nWeekStart) {
  const int nStart = nWeekStart >= 0 && nWeekStart <= 6 ? nWeekStart : 0;
  // Adding 7 keeps the difference positive for weekdays from 0 up: Sunday (0) in a week starting
  // on Monday (1) gives 6. Only a negative weekday can leave a negative remainder, which the
  // return line lifts by 7.
  const int nColumn = (nWeekday % 7 - nStart + 7) % 7;
  return nColumn < 0 ? nColumn + 7 : nColumn;
}
