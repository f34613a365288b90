// One chip the host handed to the plug-in: its settings, month model, host font and colours,
// and everything the layout prepares for painting.
#pragma once

#include <afx.h>

#include "calendar/CalendarMonth.h"
#include "plugin/HostRecords.h"
#include "settings/CalendarSettings.h"

class CCalendarChip : public CCalendarSettings {
 public:
  CCalendarChip();
  ~CCalendarChip() override;
  CCalendarChip(const CCalendarChip &) = delete;
  CCalendarChip &operator=(const CCalendarChip &) = delete;

  // Reads the saved data, the month text, the host font and colours, and lays out again.
  BOOL Update(HWND hWnd, const HostChipInfo *pInfo);
  void SetHostFont(const LOGFONT *pLogFont);
  // On: lays out for the window; off: releases the drawing objects only.
  void Zoom(HWND hWnd, BOOL bZoom);
  CalendarMonth &GetCalendarMonth();

  void RecalcLayout(HWND hWnd);
  void ReleaseGdiObjects();
  BOOL HasGdiObjects() const;
  // Paints the client area of hWnd into hDC, which addresses that area; returns 0.
  int Paint(HWND hWnd, HDC hDC) const;

  CalendarMonth m_month;
  LOGFONT m_lfDate;
  LOGFONT m_lfToday;
  COLORREF m_crText;
  COLORREF m_crBack;
  SIZE m_sizeDefault;
  HBITMAP m_hBitmap;
  int m_nBitmapWidth;
  int m_nBitmapHeight;
  HFONT m_hFontTitle;
  HFONT m_hFontWeekday;
  HFONT m_hFontDate;
  HFONT m_hFontToday;
  HBRUSH m_hBrushToday;
  HPEN m_hPenToday;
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
  void LoadBackgroundBitmap();
  void CreateGdiObjects();
  void LayoutTitle(HDC hDC, SIZE *pSizeFirst, SIZE *pSizeSecond);
  SIZE LayoutWeekdays(HDC hDC);
  void LayoutDates();

  struct CPaintContext;
  void PaintBackground(HDC hdcMem, const CPaintContext &context) const;
  void PaintTitle(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintWeekdays(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintDates(HDC hdcMem, const CPaintContext &context, int nCentreY) const;
  void PaintToday(HDC hdcMem, const CPaintContext &context, int x, int nCentreY, int nRowTop,
                  int nRowBottom) const;
};
