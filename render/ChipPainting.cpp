// Painting a laid-out chip: off-screen, then one transfer to the host's context.
#include "render/ChipLayout.h"
#include "render/PaintGeometry.h"
#include "render/PixelRange.h"
#include "render/TextOutShadow.h"
#include "settings/SettingStyles.h"

namespace {

// Where a date's cell lies: its column's centre and its row's centre.
struct CDateCell {
  int m_nX;
  int m_nCentreY;
};

// A share of a painted extent: the part the number's cell has of the whole one.
int ShareOf(int nExtent, LONG nPart, LONG nWhole) {
  if (nWhole <= 0 || nPart <= 0 || nPart >= nWhole) return nExtent;
  return static_cast<int>(static_cast<long long>(nExtent) * nPart / nWhole);
}

CDateCell GetDateCell(const CPaintGeometry &geometry, int nFirstRowCentre, int nFirstColumn, int nIndex) {
  const int nCell = nFirstColumn + nIndex;
  return {geometry.m_anColCentre[nCell % 7], nFirstRowCentre + nCell / 7 * geometry.m_nRowHeight};
}

}  // namespace

// What one paint hands to its helpers, so that all parts draw from the same client rectangle,
// geometry and clamped shadow depth. It refers to the caller's settings without copying them, so
// it must not outlive the Paint call that builds it.
struct CChipLayout::CPaintContext {
  const CCalendarSettings &m_settings;
  RECT m_rc;
  CPaintGeometry m_geometry;
  COLORREF m_crShadow;
  int m_nShadowDepth;
};

int CChipLayout::Paint(HWND hWnd, HDC hDC, const CCalendarSettings &settings) const {
  CPaintContext context = {settings, {}, {}, settings.m_crShadow, ClampPixels(settings.m_nShadowDepth)};
  GetClientRect(hWnd, &context.m_rc);
  context.m_geometry =
      ComputePaintGeometry(context.m_rc, settings.m_nColSpacing, settings.m_nRowSpacing, m_nRows);

  const RECT &rc = context.m_rc;
  CDC dcMem;
  CBitmap bmSurface;
  // Without a surface nothing is drawn: the host's context keeps what it had.
  if (!dcMem.CreateCompatibleDC(hDC) ||
      !bmSurface.CreateCompatibleBitmap(hDC, rc.right - rc.left, rc.bottom - rc.top))
    return 0;
  CSelectedObject surface(dcMem, bmSurface);
  if (!surface.IsSelected())
    return 0;
  SetBkColor(dcMem, m_crBack);
  PaintBackground(dcMem, context);
  SetBkMode(dcMem, TRANSPARENT);
  int nCentreY = context.m_geometry.m_nFirstRowCentre;
  if (m_bShowTitle) {
    PaintTitle(dcMem, context, nCentreY);
    nCentreY += context.m_geometry.m_nRowHeight;
  }
  if (m_bShowWeekdays) {
    PaintWeekdays(dcMem, context, nCentreY);
    nCentreY += context.m_geometry.m_nRowHeight;
  }
  PaintDates(dcMem, context, nCentreY);
  PaintLunarLines(dcMem, context, nCentreY);
  BitBlt(hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, dcMem, rc.left, rc.top, SRCCOPY);
  return 0;
}

void CChipLayout::PaintBackground(HDC hdcMem, const CPaintContext &context) const {
  const CCalendarSettings &settings = context.m_settings;
  if (settings.m_nBackground == kBackgroundBitmap)
    m_background.Paint(hdcMem, context.m_rc, context.m_geometry, settings.m_nBitmapPlacement);
  else
    ExtTextOutA(hdcMem, 0, 0, ETO_OPAQUE, &context.m_rc, "", 0, NULL);
}

void CChipLayout::PaintTitle(HDC hdcMem, const CPaintContext &context, int nCentreY) const {
  const CCalendarSettings &settings = context.m_settings;
  const CTitlePositions positions = ComputeTitlePositions(
      context.m_geometry, settings.m_nTitleAlign, m_nTitleWidth, m_nTitleFirstAdvance, m_nTitleSecondWidth);
  const int y = nCentreY + m_nTitleOffsetY;
  CSelectedObject font(hdcMem, m_fontTitle);
  TextOutShadow(hdcMem, positions.m_nFirstX, y, m_strTitleFirst, settings.m_crTitle, context.m_crShadow,
                context.m_nShadowDepth);
  TextOutShadow(hdcMem, positions.m_nSecondX, y, m_strTitleSecond, settings.m_crTitle, context.m_crShadow,
                context.m_nShadowDepth);
}

void CChipLayout::PaintWeekdays(HDC hdcMem, const CPaintContext &context, int nCentreY) const {
  const CCalendarSettings &settings = context.m_settings;
  const int y = nCentreY + m_nWeekdayOffsetY;
  CSelectedObject font(hdcMem, m_fontWeekday);
  for (int i = 0; i < 7; ++i) {
    // i counts weekdays from Sunday, not columns: with a week start of 1, weekday 0 lands in
    // column 6 and weekday 1 in column 0.
    const int x = context.m_geometry.m_anColCentre[GetWeekdayColumn(i, settings.m_nWeekStart)];
    TextOutShadow(hdcMem, x + m_anWeekdayOffsetX[i], y, m_astrWeekday[i], m_acrWeekday[i], context.m_crShadow,
                  context.m_nShadowDepth);
  }
}

void CChipLayout::PaintDates(HDC hdcMem, const CPaintContext &context, int nCentreY) const {
  const int nFirstColumn = GetWeekdayColumn(m_nFirstWeekday, context.m_settings.m_nWeekStart);
  CSelectedObject font(hdcMem, m_fontDate);
  for (int d = 0; d < m_nDays; ++d) {
    const CDateCell cell = GetDateCell(context.m_geometry, nCentreY, nFirstColumn, d);
    if (d == m_nTodayIndex)
      PaintToday(hdcMem, context, cell.m_nX, cell.m_nCentreY);
    else
      TextOutShadow(hdcMem, cell.m_nX + m_nDateOffsetX, cell.m_nCentreY + m_nDateOffsetY, m_astrDay[d], m_acrDay[d],
                    context.m_crShadow, context.m_nShadowDepth);
  }
}

void CChipLayout::PaintLunarLines(HDC hdcMem, const CPaintContext &context, int nCentreY) const {
  if (m_nLunarLines == 0) return;
  const int nFirstColumn = GetWeekdayColumn(m_nFirstWeekday, context.m_settings.m_nWeekStart);
  CSelectedObject font(hdcMem, m_fontLunar);
  for (int d = 0; d < m_nDays; ++d) {
    const CDateCell cell = GetDateCell(context.m_geometry, nCentreY, nFirstColumn, d);
    for (int i = 0; i < m_anLunarLines[d]; ++i) {
      TextOutShadow(hdcMem, cell.m_nX + m_aanLunarOffsetX[d][i],
                    cell.m_nCentreY + m_nLunarOffsetY + i * m_nLunarLineHeight, m_aastrLunar[d][i], m_acrLunar[d],
                    context.m_crShadow, context.m_nShadowDepth);
    }
  }
}

void CChipLayout::PaintToday(HDC hdcMem, const CPaintContext &context, int x, int nCentreY) const {
  const CCalendarSettings &settings = context.m_settings;
  const CString &strDay = m_astrDay[m_nTodayIndex];
  const COLORREF crDay = m_acrDay[m_nTodayIndex];
  const int nTextX = x + m_nDateOffsetX;
  const int nTextY = nCentreY + m_nDateOffsetY;
  // The circle keeps to the number: around it, as large as the number's share of the cell (the
  // cell without the lines under the dates); without lines it fills the cell.
  const int nHalfCol = ShareOf(context.m_geometry.m_nColWidth, m_sizeNumberCell.cx, m_sizeDateCell.cx) / 2;
  const int nHalfRow = ShareOf(context.m_geometry.m_nRowHeight, m_sizeNumberCell.cy, m_sizeDateCell.cy) / 2;
  const int nNumberY = nCentreY + m_nBlockShiftY;
  switch (settings.m_nTodayStyle) {
    case kTodayCircle:
    case kTodayCircleCutOut: {
      {
        CSelectedObject brush(hdcMem, m_brushToday);
        CSelectedObject pen(hdcMem, m_penToday);
        if (settings.m_nTodayStyle == kTodayCircleCutOut) {
          // The digits are cut out of the circle, so they show what lies under it.
          BeginPath(hdcMem);
          TextOutA(hdcMem, nTextX, nTextY, strDay, strDay.GetLength());
          EndPath(hdcMem);
          SelectClipPath(hdcMem, RGN_DIFF);
        }
        Ellipse(hdcMem, x - nHalfCol, nNumberY - nHalfRow, x + nHalfCol, nNumberY + nHalfRow);
      }
      if (settings.m_nTodayStyle == kTodayCircle)
        TextOutShadow(hdcMem, nTextX, nTextY, strDay, crDay, context.m_crShadow, context.m_nShadowDepth);
      break;
    }
    case kTodayColourBigger:
    case kTodayBigger: {
      CSelectedObject font(hdcMem, m_fontToday);
      TextOutShadow(hdcMem, x + m_nTodayOffsetX, nCentreY + m_nTodayOffsetY, strDay, crDay,
                    context.m_crShadow, context.m_nShadowDepth);
      break;
    }
    default:  // plain, colour (the layout put the today colour in), and unknown styles
      TextOutShadow(hdcMem, nTextX, nTextY, strDay, crDay, context.m_crShadow, context.m_nShadowDepth);
      break;
  }
}
