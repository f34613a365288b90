// One chip the host handed to the plug-in: its settings, month model, host font and colours,
// and the layout prepared for painting.
#pragma once

#include <afx.h>

#include "calendar/CalendarMonth.h"
#include "plugin/HostRecords.h"
#include "render/ChipLayout.h"
#include "settings/CalendarSettings.h"

class CCalendarChip : public CCalendarSettings {
 public:
  CCalendarChip();
  ~CCalendarChip() override;
  CCalendarChip(const CCalendarChip &) = delete;
  CCalendarChip &operator=(const CCalendarChip &) = delete;

  // Reads the saved data, the month text, the host font and colours, and lays out again. When
  // anything fails on the way, settings, month, font and colours are as they were, the drawing
  // objects released, and the failure goes on to the caller.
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
  CHostLook m_look;  // the host font and colours, and the today font made from them
  // The drawing objects, texts, colours and metrics of the last layout.
  CChipLayout m_layout;
};
