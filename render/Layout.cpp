// Turning settings, month model and host font and colours into what painting needs.
#include <algorithm>

#include "plugin/CalendarChip.h"
#include "render/LayoutMetrics.h"
#include "render/PixelRange.h"

namespace {

// Deletes a drawing object the chip owns and forgets it.
template <typename THandle>
void DeleteOwned(THandle &hObject) {
  // Resetting the handle makes a repeated release harmless and lets HasGdiObjects see that the
  // object is gone.
  if (hObject != NULL) {
    DeleteObject(hObject);
    hObject = NULL;
  }
}

SIZE MeasureText(HDC hDC, const CString &strText) {
  SIZE size = {};
  GetTextExtentPoint32A(hDC, strText, strText.GetLength(), &size);
  return size;
}

}  // namespace

void CCalendarChip::ReleaseGdiObjects() {
  DeleteOwned(m_hBitmap);
  DeleteOwned(m_hFontTitle);
  DeleteOwned(m_hFontWeekday);
  DeleteOwned(m_hFontDate);
  DeleteOwned(m_hFontToday);
  DeleteOwned(m_hBrushToday);
  DeleteOwned(m_hPenToday);
}

BOOL CCalendarChip::HasGdiObjects() const {
  // The date font stands for the whole set because CreateGdiObjects makes it whatever the settings
  // say, while the bitmap is loaded only for background 1.
  return m_hFontDate != NULL;
}

// The steps depend on one another: the fonts must exist before anything is measured, each text is
// measured with its own font selected, and the weekday pass must come before LayoutDates, which
// takes its colours from m_acrWeekday.
void CCalendarChip::RecalcLayout(HWND hWnd) {
  ReleaseGdiObjects();
  HDC hDC = GetDC(hWnd);
  LoadBackgroundBitmap();
  CreateGdiObjects();

  // The model reads these copies in the holiday, label and week-row steps below.
  m_month.m_nWeekStart = m_nWeekStart;
  m_month.m_nYearStyle = m_nYearStyle;
  m_month.m_nMonthStyle = m_nMonthStyle;
  m_month.m_nWeekdayStyle = m_nWeekdayStyle;
  m_month.m_bBridgeHolidays = m_bBridgeHolidays;
  m_month.ApplyHolidays(m_arrHolidays);

  // Kept so that it can go back before the context is released; none of the chip's fonts may stay
  // selected there when they are deleted later.
  HGDIOBJ hOldFont = SelectObject(hDC, m_hFontTitle);
  CLayoutMeasures measures = {};
  LayoutTitle(hDC, &measures.m_sizeTitleFirst, &measures.m_sizeTitleSecond);
  measures.m_bYearShown = m_nYearStyle != -1;
  measures.m_bShowTitle = m_nYearStyle != -1 || m_nMonthStyle != -1;

  SelectObject(hDC, m_hFontWeekday);
  measures.m_sizeWeekdayMax = LayoutWeekdays(hDC);
  measures.m_bShowWeekdays = m_nWeekdayStyle != -1;

  // The date arrays hold 31 entries whatever month a damaged text or stream brings.
  m_nDays = std::clamp(m_month.GetDaysInMonth(), 0, 31);
  m_nFirstWeekday = m_month.GetFirstWeekday();
  m_nWeeks = m_bSixWeeks ? 6 : m_month.GetWeekRows();
  LayoutDates();

  SelectObject(hDC, m_hFontDate);
  // One sample serves all dates: they share a single offset instead of being centred one by one.
  measures.m_sizeDate = MeasureText(hDC, "88");
  SelectObject(hDC, m_hFontToday);
  // Only the today offsets come from this size; a larger today font does not enlarge
  // m_sizeDefault.
  const SIZE sizeToday = MeasureText(hDC, "88");
  m_nTodayOffsetX = CentringOffset(sizeToday.cx);
  m_nTodayOffsetY = CentringOffset(sizeToday.cy);

  measures.m_nWeeks = m_nWeeks;
  measures.m_nColSpacing = m_nColSpacing;
  measures.m_nRowSpacing = m_nRowSpacing;
  measures.m_nShadowDepth = m_nShadowDepth;
  measures.m_nTitleAlign = m_nTitleAlign;
  const CLayoutMetrics metrics = ComputeLayoutMetrics(measures);
  m_nTitleFirstAdvance = metrics.m_nTitleFirstAdvance;
  m_nTitleSecondWidth = metrics.m_nTitleSecondWidth;
  m_nTitleWidth = metrics.m_nTitleWidth;
  m_nTitleOffsetY = metrics.m_nTitleOffsetY;
  m_bShowTitle = measures.m_bShowTitle;
  m_nWeekdayOffsetY = metrics.m_nWeekdayOffsetY;
  m_bShowWeekdays = measures.m_bShowWeekdays;
  m_nDateOffsetX = metrics.m_nDateOffsetX;
  m_nDateOffsetY = metrics.m_nDateOffsetY;
  m_sizeDefault = metrics.m_sizeDefault;
  m_nRows = metrics.m_nRows;

  SelectObject(hDC, hOldFont);
  ReleaseDC(hWnd, hDC);
}

void CCalendarChip::LoadBackgroundBitmap() {
  // The zero sizes remain when no bitmap is wanted or loading fails. The previous handle must
  // already be released, as the assignment below overwrites it.
  m_nBitmapWidth = 0;
  m_nBitmapHeight = 0;
  if (m_nBackground != 1)
    return;
  m_hBitmap = static_cast<HBITMAP>(LoadImageA(NULL, m_strBitmapPath, IMAGE_BITMAP, 0, 0,
                                              LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_CREATEDIBSECTION));
  BITMAP bm = {};
  if (m_hBitmap != NULL && GetObjectA(m_hBitmap, sizeof(bm), &bm) != 0) {
    m_nBitmapWidth = bm.bmWidth;
    m_nBitmapHeight = bm.bmHeight;
  }
}

void CCalendarChip::CreateGdiObjects() {
  // Even when title and weekdays use the date font, each gets a handle of its own, so
  // ReleaseGdiObjects can delete them one by one without deleting any twice.
  m_hFontTitle = CreateFontIndirectA(m_bSameFontAsDate ? &m_lfDate : &m_lfTitle);
  m_hFontWeekday = CreateFontIndirectA(m_bSameFontAsDate ? &m_lfDate : &m_lfWeekday);
  m_hFontDate = CreateFontIndirectA(&m_lfDate);
  m_hFontToday = CreateFontIndirectA(&m_lfToday);
  m_hBrushToday = CreateSolidBrush(m_crToday);
  m_hPenToday = CreatePen(PS_SOLID, 0, m_crToday);
}

// Expects the title font in hDC. The sizes are taken after the swap, so they belong to the
// positions, not to year and month.
void CCalendarChip::LayoutTitle(HDC hDC, SIZE *pSizeFirst, SIZE *pSizeSecond) {
  m_strTitleFirst = m_month.GetYearLabel();
  m_strTitleSecond = m_month.GetMonthLabel();
  if (m_bSwapYearMonth)
    std::swap(m_strTitleFirst, m_strTitleSecond);
  *pSizeFirst = MeasureText(hDC, m_strTitleFirst);
  *pSizeSecond = MeasureText(hDC, m_strTitleSecond);
}

// Expects the weekday font in hDC. Each label gets an offset from its own width, while the result
// joins the greatest width and the greatest height, which may come from different labels.
SIZE CCalendarChip::LayoutWeekdays(HDC hDC) {
  SIZE sizeMax = {};
  for (int i = 0; i < 7; ++i) {
    m_astrWeekday[i] = m_month.GetWeekdayLabel(i);
    // The first matching rule wins: a rest day of 6 gives Saturday the rest-day colour.
    if (i == m_nRestDay)
      m_acrWeekday[i] = m_crSunday;
    else if (i == 6)
      m_acrWeekday[i] = m_crSaturday;
    else
      m_acrWeekday[i] = m_crText;
    const SIZE size = MeasureText(hDC, m_astrWeekday[i]);
    m_anWeekdayOffsetX[i] = CentringOffset(size.cx);
    sizeMax.cx = std::max(sizeMax.cx, size.cx);
    sizeMax.cy = std::max(sizeMax.cy, size.cy);
  }
  return sizeMax;
}

void CCalendarChip::LayoutDates() {
  // Brings any value into 0 to 6 before it indexes m_acrWeekday: -1 becomes 6 and 9 becomes 2.
  int nWeekday = (m_nFirstWeekday % 7 + 7) % 7;
  for (int d = 0; d < m_nDays; ++d) {
    m_astrDay[d].Format("%2d", d + 1);
    m_acrDay[d] = m_month.IsHoliday(m_month.m_nMonth, d + 1) ? m_crHoliday : m_acrWeekday[nWeekday];
    nWeekday = (nWeekday + 1) % 7;
  }
  // -1 matches no day when painting. It stays unless the offset is 0 and the day exists in the
  // month; day 15 then gives index 14.
  m_nTodayIndex = -1;
  if (m_month.m_nOffset == 0 && m_month.m_nTodayDay >= 1 && m_month.m_nTodayDay <= m_nDays) {
    m_nTodayIndex = m_month.m_nTodayDay - 1;
    if (m_nTodayStyle == 1 || m_nTodayStyle == 3)
      m_acrDay[m_nTodayIndex] = m_crToday;
  }
}
