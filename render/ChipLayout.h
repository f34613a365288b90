// What a layout makes of a chip's settings, month model and host font and colours: its drawing
// objects, texts, colours and metrics. Painting reads nothing else the layout computes.
#pragma once

#include <afx.h>

#include "calendar/CalendarMonth.h"
#include "render/ChipBackground.h"
#include "settings/CalendarSettings.h"

// The host's side of a chip's look: its font, the today font made from it, and its colours.
struct CHostLook {
  LOGFONT m_lfDate;
  LOGFONT m_lfToday;
  COLORREF m_crText;
  COLORREF m_crBack;
};

class CChipLayout {
 public:
  CChipLayout();
  ~CChipLayout();
  CChipLayout(const CChipLayout &) = delete;
  CChipLayout &operator=(const CChipLayout &) = delete;

  // Releases the drawing objects, then measures and prepares everything again on the window's
  // context, or the screen's when the window gives none. The background bitmap stays while its
  // file does. The month has taken over the settings already (CalendarMonth::ApplySettings). A
  // layout that fails on the way keeps no drawing objects; what it throws goes to the caller.
  void Recalc(HWND hWnd, const CCalendarSettings &settings, const CalendarMonth &month, const CHostLook &look);
  // Deletes every drawing object held, the background bitmap included, and forgets it; texts
  // and metrics stay.
  void ReleaseGdiObjects();
  BOOL HasGdiObjects() const;
  // Paints the client area of hWnd into hDC, which addresses that area; returns 0.
  int Paint(HWND hWnd, HDC hDC, const CCalendarSettings &settings) const;

  COLORREF m_crBack;
  SIZE m_sizeDefault;
  CChipBackground m_background;
  CFont m_fontTitle;
  CFont m_fontWeekday;
  CFont m_fontDate;
  CFont m_fontToday;
  CBrush m_brushToday;
  CPen m_penToday;
  BOOL m_bShowTitle;
  CString m_strTitleFirst;
  int m_nTitleFirstAdvance;
  CString m_strTitleSecond;
  int m_nTitleSecondWidth;
  int m_nTitleWidth;
  int m_nTitleOffsetY;
  BOOL m_bShowWeekdays;
  CString m_astrWeekday[7];
  int m_anWeekdayOffsetX[7];
  int m_nWeekdayOffsetY;
  COLORREF m_acrWeekday[7];
  int m_nDays;
  int m_nFirstWeekday;
  int m_nWeeks;
  CString m_astrDay[31];
  int m_nDateOffsetX;
  int m_nDateOffsetY;
  COLORREF m_acrDay[31];
  int m_nTodayIndex;
  int m_nTodayOffsetX;
  int m_nTodayOffsetY;
  int m_nRows;

 private:
  void ReleaseTextObjects();
  void CreateGdiObjects(const CCalendarSettings &settings, const CHostLook &look);
  void Layout(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month, const CHostLook &look);
  void LayoutTitle(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month, SIZE *pSizeFirst,
                   SIZE *pSizeSecond);
  SIZE LayoutWeekdays(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month,
                      COLORREF crText);
  void LayoutDates(const CCalendarSettings &settings, const CalendarMonth &month);

  struct CPaintContext;
  void PaintBackground(HDC hdcMem, const CPaintContext &context) const;
  void PaintTitle(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintWeekdays(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintDates(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintToday(HDC hdcMem, const CPaintContext &context, int x, int nCentreY, int nRowTop,
                  int nRowBottom) const;
};
