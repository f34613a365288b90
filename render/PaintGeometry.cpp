#include "render/PaintGeometry.h"

#include "render/PixelRange.h"

CPaintGeometry ComputePaintGeometry(const RECT &rc, int nColSpacing, int nRowSpacing, int nRows) {
  const long long nHalfCol = ClampPixels(nColSpacing) / 2;
  const long long nHalfRow = ClampPixels(nRowSpacing) / 2;

  CPaintGeometry geometry = {};
  const long long nX0 = ClampPixels(rc.left) + nHalfCol;
  const long long nX1 = ClampPixels(rc.right) - nHalfCol;
  const long long nWidth = nX1 - nX0;
  const long long nY0 = ClampPixels(rc.top) + nHalfRow;
  const long long nHeight = ClampPixels(rc.bottom) - nY0 - nHalfRow;
  // A chip laid out at least once has four rows or more; before that nothing is divided by 0.
  const long long nRowHeight = nRows > 0 ? nHeight / nRows : 0;

  geometry.m_nX0 = ClampPixels(nX0);
  geometry.m_nX1 = ClampPixels(nX1);
  geometry.m_nWidth = ClampPixels(nWidth);
  geometry.m_nY0 = ClampPixels(nY0);
  geometry.m_nHeight = ClampPixels(nHeight);
  geometry.m_nColWidth = ClampPixels(nWidth / 7);
  geometry.m_nRowHeight = ClampPixels(nRowHeight);
  for (int i = 0; i < 7; ++i)
    geometry.m_anColCentre[i] = ClampPixels(nX0 + (nWidth / 2 + i * nWidth) / 7);
  geometry.m_nFirstRowCentre = ClampPixels(nY0 + nRowHeight / 2);
  return geometry;
}

CTitlePositions ComputeTitlePositions(const CPaintGeometry &geometry, int nTitleAlign, int nTitleWidth,
                                      int nFirstAdvance, int nSecondWidth) {
  const long long nX0 = geometry.m_nX0;
  const long long nX1 = geometry.m_nX1;
  long long nFirstX = nX0;
  switch (nTitleAlign) {
    case 1:
      nFirstX = nX0 + (geometry.m_nWidth - static_cast<long long>(nTitleWidth)) / 2;
      break;
    case 2:
      nFirstX = nX1 - nTitleWidth;
      break;
    case 3:
      return {ClampPixels(nX0), ClampPixels(nX1 - nSecondWidth)};
    default:  // 0, and any value a damaged stream brings: left
      break;
  }
  return {ClampPixels(nFirstX), ClampPixels(nFirstX + nFirstAdvance)};
}

int GetWeekdayColumn(int nWeekday, int nWeekStart) {
  const int nStart = nWeekStart >= 0 && nWeekStart <= 6 ? nWeekStart : 0;
  const int nColumn = (nWeekday % 7 - nStart + 7) % 7;
  return nColumn < 0 ? nColumn + 7 : nColumn;
}
