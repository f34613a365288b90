// Turning settings, month model and host font and colours into what painting needs.
#include "render/ChipLayout.h"

#include <algorithm>

#include "calendar/LunisolarLines.h"
#include "render/LayoutMetrics.h"
#include "render/PixelRange.h"
#include "settings/SettingStyles.h"

namespace {

// Measures in whatever font hDC has selected, so callers select theirs first. The length is in
// bytes, as the ANSI call expects; a failed call leaves 0 by 0.
SIZE MeasureText(HDC hDC, const CString &strText) {
  SIZE size = {};
  GetTextExtentPoint32A(hDC, strText, strText.GetLength(), &size);
  return size;
}

}  // namespace

CChipLayout::CChipLayout()
    : m_crBack(0),
      m_sizeDefault(),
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
      m_nLunarLines(0),
      m_nLunarHeight(0),
      m_nLunarLineHeight(0),
      m_nLunarOffsetY(0),
      m_nBlockShiftY(0),
      m_sizeNumberCell(),
      m_sizeDateCell(),
      m_anLunarLines(),
      m_aanLunarOffsetX(),
      m_acrLunar(),
      m_nRows(0) {}

CChipLayout::~CChipLayout() = default;

// Only handles go. Texts, colours and metrics stay, so CalcDefaultRect can still report the last
// m_sizeDefault.
void CChipLayout::ReleaseGdiObjects() {
  m_background.Release();
  ReleaseTextObjects();
}

void CChipLayout::ReleaseTextObjects() {
  m_fontTitle.DeleteObject();
  m_fontWeekday.DeleteObject();
  m_fontDate.DeleteObject();
  m_fontToday.DeleteObject();
  m_brushToday.DeleteObject();
  m_penToday.DeleteObject();
  m_fontLunar.DeleteObject();
}

// The date font stands for the whole set, being made and deleted along with the others. The bitmap
// is no guide, as a chip may have none.
BOOL CChipLayout::HasGdiObjects() const { return m_fontDate.GetSafeHandle() != NULL; }

void CChipLayout::Recalc(HWND hWnd, const CCalendarSettings &settings, const CalendarMonth &month,
                         const CHostLook &look) {
  ReleaseTextObjects();
  try {
    CClientDC dcWindow(hWnd);
    if (dcWindow.GetSafeHdc() != NULL) {
      Layout(dcWindow, settings, month, look);
    } else {
      // A window destroyed or never made gives no context; the screen's measures the same.
      CClientDC dcScreen(NULL);
      Layout(dcScreen, settings, month, look);
    }
  } catch (...) {
    ReleaseGdiObjects();
    throw;
  }
}

void CChipLayout::Layout(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month,
                         const CHostLook &look) {
  if (settings.m_nBackground == kBackgroundBitmap)
    m_background.Load(settings.m_strBitmapPath);
  else
    m_background.Release();
  CreateGdiObjects(settings, look);
  m_crBack = look.m_crBack;

  CLayoutMeasures measures = {};
  {
    CSelectedObject font(hDC, m_fontTitle);
    LayoutTitle(hDC, settings, month, &measures.m_sizeTitleFirst, &measures.m_sizeTitleSecond);
  }
  measures.m_bYearShown = settings.m_nYearStyle != kYearNone;
  measures.m_bShowTitle = settings.m_nYearStyle != kYearNone || settings.m_nMonthStyle != kMonthNone;

  {
    CSelectedObject font(hDC, m_fontWeekday);
    measures.m_sizeWeekdayMax = LayoutWeekdays(hDC, settings, month, look.m_crText);
  }
  measures.m_bShowWeekdays = settings.m_nWeekdayStyle != kWeekdayNone;

  // The date arrays hold 31 entries whatever month a damaged text or stream brings.
  m_nDays = std::clamp(month.GetDaysInMonth(), 0, 31);
  m_nFirstWeekday = month.GetFirstWeekday();
  m_nWeeks = settings.m_bSixWeeks ? 6 : month.GetWeekRows();
  LayoutDates(settings, month);

  {
    CSelectedObject font(hDC, m_fontDate);
    measures.m_sizeDate = MeasureText(hDC, "88");
  }
  SIZE sizeToday = {};
  {
    CSelectedObject font(hDC, m_fontToday);
    sizeToday = MeasureText(hDC, "88");
  }
  m_nLunarLines = GetLunisolarLineCount(settings.m_nLunarStyle);
  if (m_nLunarLines > 0) {
    measures.m_sizeLunarLine = LayoutLunarLines(hDC, settings, month, look, measures.m_sizeDate.cy);
    measures.m_nLunarLines = m_nLunarLines;
  }

  measures.m_nWeeks = m_nWeeks;
  measures.m_nColSpacing = settings.m_nColSpacing;
  measures.m_nRowSpacing = settings.m_nRowSpacing;
  measures.m_nShadowDepth = settings.m_nShadowDepth;
  measures.m_nTitleAlign = settings.m_nTitleAlign;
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
  // A bigger today keeps the centre of the number it replaces.
  m_nTodayOffsetX = CentringOffset(sizeToday.cx);
  m_nTodayOffsetY = CentringOffset(sizeToday.cy) + metrics.m_nBlockShiftY;
  m_nLunarHeight = metrics.m_nLunarHeight;
  m_nLunarLineHeight = ClampPixels(measures.m_sizeLunarLine.cy);
  m_nLunarOffsetY = metrics.m_nLunarOffsetY;
  m_nBlockShiftY = metrics.m_nBlockShiftY;
  m_sizeNumberCell = metrics.m_sizeNumberCell;
  m_sizeDateCell = metrics.m_sizeDateCell;
  m_sizeDefault = metrics.m_sizeDefault;
  m_nRows = metrics.m_nRows;
}

void CChipLayout::CreateGdiObjects(const CCalendarSettings &settings, const CHostLook &look) {
  // Title and weekdays each get a font object of their own even when both come from m_lfDate, so
  // each can be deleted separately.
  m_fontTitle.CreateFontIndirect(settings.m_bSameFontAsDate ? &look.m_lfDate : &settings.m_lfTitle);
  m_fontWeekday.CreateFontIndirect(settings.m_bSameFontAsDate ? &look.m_lfDate : &settings.m_lfWeekday);
  m_fontDate.CreateFontIndirect(&look.m_lfDate);
  m_fontToday.CreateFontIndirect(&look.m_lfToday);
  m_brushToday.CreateSolidBrush(settings.m_crToday);
  m_penToday.CreatePen(PS_SOLID, 0, settings.m_crToday);
}

// Expects the title font in hDC. The swap comes before measuring, so each size belongs to the text
// in that position.
void CChipLayout::LayoutTitle(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month,
                              SIZE *pSizeFirst, SIZE *pSizeSecond) {
  m_strTitleFirst = month.GetYearLabel();
  m_strTitleSecond = month.GetMonthLabel();
  if (settings.m_bSwapYearMonth)
    std::swap(m_strTitleFirst, m_strTitleSecond);
  *pSizeFirst = MeasureText(hDC, m_strTitleFirst);
  *pSizeSecond = MeasureText(hDC, m_strTitleSecond);
}

// Fills the arrays by weekday number, not by column. The result takes width and height separately:
// labels of 20 by 12 and 18 by 14 give 20 by 14.
SIZE CChipLayout::LayoutWeekdays(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month,
                                 COLORREF crText) {
  SIZE sizeMax = {};
  for (int i = 0; i < 7; ++i) {
    m_astrWeekday[i] = month.GetWeekdayLabel(i);
    // The first matching rule wins: a rest day of 6 gives Saturday the rest-day colour.
    if (i == settings.m_nRestDay)
      m_acrWeekday[i] = settings.m_crSunday;
    else if (i == 6)
      m_acrWeekday[i] = settings.m_crSaturday;
    else
      m_acrWeekday[i] = crText;
    const SIZE size = MeasureText(hDC, m_astrWeekday[i]);
    m_anWeekdayOffsetX[i] = CentringOffset(size.cx);
    sizeMax.cx = std::max(sizeMax.cx, size.cx);
    sizeMax.cy = std::max(sizeMax.cy, size.cy);
  }
  return sizeMax;
}

void CChipLayout::LayoutDates(const CCalendarSettings &settings, const CalendarMonth &month) {
  int nWeekday = (m_nFirstWeekday % 7 + 7) % 7;
  for (int d = 0; d < m_nDays; ++d) {
    m_astrDay[d].Format("%2d", d + 1);
    m_acrDay[d] = month.IsHoliday(month.GetMonth(), d + 1) ? settings.m_crHoliday : m_acrWeekday[nWeekday];
    m_acrLunar[d] = m_acrDay[d];
    nWeekday = (nWeekday + 1) % 7;
  }
  m_nTodayIndex = -1;
  if (month.GetOffset() == 0 && month.GetTodayDay() >= 1 && month.GetTodayDay() <= m_nDays) {
    m_nTodayIndex = month.GetTodayDay() - 1;
    if (settings.m_nTodayStyle == kTodayColour || settings.m_nTodayStyle == kTodayColourBigger)
      m_acrDay[m_nTodayIndex] = settings.m_crToday;
  }
}

SIZE CChipLayout::LayoutLunarLines(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month,
                                   const CHostLook &look, LONG nDateHeight) {
  // The date font at three fifths of its height; one of the face's own height (0) takes three
  // fifths of what it measured.
  LOGFONT lf = look.m_lfDate;
  const auto ThreeFifths = [](long long nValue) { return static_cast<LONG>(nValue * 3 / 5); };
  lf.lfHeight = ThreeFifths(lf.lfHeight != 0 ? lf.lfHeight : ClampPixels(nDateHeight));
  if (lf.lfHeight == 0) lf.lfHeight = look.m_lfDate.lfHeight < 0 ? -1 : 1;
  lf.lfWidth = ThreeFifths(lf.lfWidth);
  m_fontLunar.CreateFontIndirect(&lf);
  m_lunarWidths.SetFont(lf);
  CSelectedObject font(hDC, m_fontLunar);

  SIZE sizeLine = {};
  LPCSTR apszSamples[7];
  const int nSamples = GetLunisolarLineSamples(settings.m_nLunarStyle, apszSamples);
  for (int i = 0; i < nSamples; ++i) {
    const SIZE size = m_lunarWidths.Measure(hDC, apszSamples[i]);
    sizeLine.cx = std::max(sizeLine.cx, size.cx);
    sizeLine.cy = std::max(sizeLine.cy, size.cy);
  }
  for (int d = 0; d < m_nDays; ++d) {
    m_anLunarLines[d] = GetLunisolarLines(settings.m_nLunarStyle, month.GetYear(), month.GetMonth(), d + 1,
                                          m_aastrLunar[d]);
    for (int i = 0; i < m_anLunarLines[d]; ++i)
      m_aanLunarOffsetX[d][i] = CentringOffset(m_lunarWidths.Measure(hDC, m_aastrLunar[d][i]).cx);
  }
  return sizeLine;
}
