// What a layout makes of a chip's settings, month model and host font and colours: its drawing
// objects, texts, colours and metrics. Painting reads nothing else the layout computes.
#pragma once

#include <afx.h>

#include "calendar/CalendarMonth.h"
#include "render/CharWidthCache.h"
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
  CFont m_fontLunar;  // made only for a lunar style that shows lines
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
  int m_nLunarLines;            // lines the style writes under each date
  int m_nLunarHeight;           // all of them, in pixels
  int m_nLunarLineHeight;
  int m_nLunarOffsetY;          // the first line's top from the row's centre
  int m_nBlockShiftY;           // the number's centre from the row's centre
  SIZE m_sizeNumberCell;        // the share of a cell today's circle takes: the number's
  SIZE m_sizeDateCell;
  int m_anLunarLines[31];       // lines of each date: none where the old calendar does not reach
  CString m_aastrLunar[31][2];  // the 六曜, then the old date
  int m_aanLunarOffsetX[31][2];
  COLORREF m_acrLunar[31];      // the date's colour before today's: today marks the number alone
  CCharWidthCache m_lunarWidths;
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
  SIZE LayoutLunarLines(HDC hDC, const CCalendarSettings &settings, const CalendarMonth &month,
                        const CHostLook &look, LONG nDateHeight);

  struct CPaintContext;
  void PaintBackground(HDC hdcMem, const CPaintContext &context) const;
  void PaintTitle(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintWeekdays(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintDates(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintToday(HDC hdcMem, const CPaintContext &context, int x, int nCentreY) const;
  void PaintLunarLines(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
};
