/*
 * Turns measured text sizes into title widths, centring offsets, cell sizes and the chip's default
 * size. Pixel inputs are clamped on entry and summed in long long, and totals are clamped again
 * when stored, so the sums do not overflow an int on the way. The result depends on the argument
 * alone.
 */
#include "render/LayoutMetrics.h"

#include <algorithm>

#include "render/PixelRange.h"
#include "settings/SettingStyles.h"

CLayoutMetrics ComputeLayoutMetrics(const CLayoutMeasures &measures) {
  const long long nColSpacing = ClampPixels(measures.m_nColSpacing);
  const long long nRowSpacing = ClampPixels(measures.m_nRowSpacing);
  const long long nShadowDepth = ClampPixels(measures.m_nShadowDepth);
  const long long nFirstWidth = ClampPixels(measures.m_sizeTitleFirst.cx);
  const long long nSecondWidth = ClampPixels(measures.m_sizeTitleSecond.cx);
  const long long nTitleHeight =
      ClampPixels(std::max(measures.m_sizeTitleFirst.cy, measures.m_sizeTitleSecond.cy));
  const long long nWeekdayWidth = ClampPixels(measures.m_sizeWeekdayMax.cx);
  const long long nWeekdayHeight = ClampPixels(measures.m_sizeWeekdayMax.cy);
  const long long nDateWidth = ClampPixels(measures.m_sizeDate.cx);
  const long long nDateHeight = ClampPixels(measures.m_sizeDate.cy);
  // Every row of the chip has one height, so each grows by the lines under the dates.
  const int nLunarLines = std::clamp(measures.m_nLunarLines, 0, 2);
  const long long nLunarWidth = nLunarLines > 0 ? ClampPixels(measures.m_sizeLunarLine.cx) : 0;
  // The clamp applies to one line, so two lines reach at most 2 * 2^24 = 33554432, which still
  // fits the int this is later cast to.
  const long long nLunarHeight = nLunarLines * static_cast<long long>(ClampPixels(measures.m_sizeLunarLine.cy));

  CLayoutMetrics metrics = {};
  long long nFirstAdvance = nFirstWidth;
  if (measures.m_bYearShown)
    nFirstAdvance += nColSpacing;
  // Split labels need only the larger of the two extents, otherwise they stand side by side: an
  // advance of 50 and a second label of 30 give 50 when split, else 80.
  const long long nTitleWidth =
      measures.m_nTitleAlign == kTitleSplit ? std::max(nFirstAdvance, nSecondWidth) : nFirstAdvance + nSecondWidth;
  metrics.m_nTitleFirstAdvance = ClampPixels(nFirstAdvance);
  metrics.m_nTitleSecondWidth = ClampPixels(nSecondWidth);
  metrics.m_nTitleWidth = ClampPixels(nTitleWidth);
  metrics.m_nTitleOffsetY = -static_cast<int>(nTitleHeight / 2);

  // The width grows with every part shown, the header height with the rows above the grid.
  long long nWidth = nTitleWidth;
  long long nHeaderHeight = 0;
  int nRows = 0;
  if (measures.m_bShowTitle) {
    nHeaderHeight = nTitleHeight + nLunarHeight + nRowSpacing;
    nRows = 1;
  }
  metrics.m_nWeekdayOffsetY = -static_cast<int>(nWeekdayHeight / 2);
  if (measures.m_bShowWeekdays) {
    // Seven labels have six gaps between them: labels 20 wide with a spacing of 16 need 140 + 96 =
    // 236.
    nWidth = std::max(nWidth, 7 * nWeekdayWidth + 6 * nColSpacing);
    nHeaderHeight += nWeekdayHeight + nLunarHeight + nRowSpacing;
    ++nRows;
  }

  // The number and its lines are centred in the cell as one block.
  metrics.m_nDateOffsetX = -static_cast<int>(nDateWidth / 2);
  // With a date height of 12 and one line of 10 the block starts at -11, the number shifts by -11
  // + 6 = -5 and the line starts at 1. Without lines the start is -6 and the shift 0.
  metrics.m_nDateOffsetY = -static_cast<int>((nDateHeight + nLunarHeight) / 2);
  metrics.m_nBlockShiftY = metrics.m_nDateOffsetY + static_cast<int>(nDateHeight / 2);
  metrics.m_nLunarHeight = static_cast<int>(nLunarHeight);
  metrics.m_nLunarOffsetY = metrics.m_nDateOffsetY + static_cast<int>(nDateHeight);
  nWidth = std::max(nWidth, 7 * std::max(nDateWidth, nLunarWidth) + 6 * nColSpacing);
  metrics.m_sizeNumberCell = {ClampPixels(nDateWidth + nColSpacing), ClampPixels(nDateHeight + nRowSpacing)};
  metrics.m_sizeDateCell = {ClampPixels(std::max(nDateWidth, nLunarWidth) + nColSpacing),
                            ClampPixels(nDateHeight + nLunarHeight + nRowSpacing)};
  const long long nGridHeight = (nRowSpacing + nDateHeight + nLunarHeight) * measures.m_nWeeks + nDateHeight;

  // The extra column spacing makes up for the half spacing ComputePaintGeometry takes off at each
  // side.
  metrics.m_sizeDefault.cx = ClampPixels(nWidth + nShadowDepth + nColSpacing);
  metrics.m_sizeDefault.cy = ClampPixels(nHeaderHeight + nGridHeight + nShadowDepth + nRowSpacing);
  metrics.m_nRows = nRows + measures.m_nWeeks;
  return metrics;
}
