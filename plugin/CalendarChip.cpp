#include "plugin/CalendarChip.h"

#include <algorithm>
#include <climits>

#include "plugin/SaveBlock.h"

CCalendarChip::CCalendarChip()
    : m_lfDate(),
      m_lfToday(),
      m_crText(0),
      m_crBack(0),
      m_sizeDefault(),
      m_hBitmap(NULL),
      m_nBitmapWidth(0),
      m_nBitmapHeight(0),
      m_hFontTitle(NULL),
      m_hFontWeekday(NULL),
      m_hFontDate(NULL),
      m_hFontToday(NULL),
      m_hBrushToday(NULL),
      m_hPenToday(NULL),
      m_bShowTitle(FALSE),
      m_nTitleFirstAdvance(0),
      m_nTitleSecondWidth(0),
      m_nTitleWidth(0),
      m_nTitleOffsetY(0),
      m_bShowWeekdays(FALSE),
      m_anWeekdayOffsetX(),
      m_nWeekdayOffsetY(0),
      m_acrWeekday(),
      m_nDays(0),
      m_nFirstWeekday(0),
      m_nWeeks(0),
      m_nDateOffsetX(0),
      m_nDateOffsetY(0),
      m_acrDay(),
      m_nTodayIndex(-1),
      m_nTodayOffsetX(0),
      m_nTodayOffsetY(0),
      m_nRows(0) {}

CCalendarChip::~CCalendarChip() {
  ReleaseGdiObjects();
}

BOOL CCalendarChip::Update(HWND hWnd, const HostChipInfo *pInfo) {
  // Without a record there is nothing new to take over; the chip is laid out as it stands.
  if (pInfo != NULL) {
    ReadSaveBlock(*this, pInfo->pSaveData);
    m_month.SetMonthSpec(CString(pInfo->pszText));
    // After the saved data: the today font follows the loaded today style.
    SetHostFont(&pInfo->lfFont);
    m_crText = pInfo->crText;
    m_crBack = pInfo->crBack;
  }
  RecalcLayout(hWnd);
  return TRUE;
}

void CCalendarChip::SetHostFont(const LOGFONT *pLogFont) {
  m_lfDate = *pLogFont;
  m_lfToday = *pLogFont;
  if (m_nTodayStyle == 3 || m_nTodayStyle == 4) {
    const double dHeight =
        std::clamp(pLogFont->lfHeight * 1.8, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    m_lfToday.lfHeight = static_cast<LONG>(dHeight);
  }
}

void CCalendarChip::Zoom(HWND hWnd, BOOL bZoom) {
  if (bZoom)
    RecalcLayout(hWnd);
  else
    ReleaseGdiObjects();
}

CalendarMonth &CCalendarChip::GetCalendarMonth() {
  return m_month;
}
