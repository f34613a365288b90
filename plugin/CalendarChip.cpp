#include "plugin/CalendarChip.h"

#include <algorithm>
#include <climits>

#include "plugin/SaveBlock.h"
#include "settings/SettingStyles.h"

CCalendarChip::CCalendarChip() : m_look() {}

CCalendarChip::~CCalendarChip() = default;

BOOL CCalendarChip::Update(HWND hWnd, const HostChipInfo *pInfo) {
  // Kept so that whatever fails on the way (memory, mostly) leaves the chip as it was, its
  // drawing objects released for the next paint to lay out again.
  const CCalendarSettings settingsBefore(*this);
  const CalendarMonth monthBefore(m_month);
  const CHostLook lookBefore = m_look;
  try {
    // Without a record there is nothing new to take over; the chip is laid out as it stands.
    if (pInfo != NULL) {
      ReadSaveBlock(*this, pInfo->pSaveData);
      m_month.SetMonthSpec(CString(pInfo->pszText));
      // After the saved data: the today font follows the loaded today style.
      SetHostFont(&pInfo->lfFont);
      m_look.m_crText = pInfo->crText;
      m_look.m_crBack = pInfo->crBack;
    }
    RecalcLayout(hWnd);
  } catch (...) {
    static_cast<CCalendarSettings &>(*this) = settingsBefore;
    m_month = monthBefore;
    m_look = lookBefore;
    throw;
  }
  return TRUE;
}

void CCalendarChip::SetHostFont(const LOGFONT *pLogFont) {
  m_look.m_lfDate = *pLogFont;
  m_look.m_lfToday = *pLogFont;
  if (m_nTodayStyle == kTodayColourBigger || m_nTodayStyle == kTodayBigger) {
    const double dHeight =
        std::clamp(pLogFont->lfHeight * 1.8, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    m_look.m_lfToday.lfHeight = static_cast<LONG>(dHeight);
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

void CCalendarChip::RecalcLayout(HWND hWnd) {
  m_month.ApplySettings(*this);
  m_layout.Recalc(hWnd, *this, m_month, m_look);
}

void CCalendarChip::ReleaseGdiObjects() {
  m_layout.ReleaseGdiObjects();
}

BOOL CCalendarChip::HasGdiObjects() const {
  return m_layout.HasGdiObjects();
}

int CCalendarChip::Paint(HWND hWnd, HDC hDC) const {
  return m_layout.Paint(hWnd, hDC, *this);
}
