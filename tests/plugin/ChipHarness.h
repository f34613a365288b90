// A chip on a real chip window, painted into a 32-bit top-down DIB section whose pixels the
// tests read.
#pragma once

#include <afx.h>

#include <functional>
#include <vector>

#include "win32util/FixedToday.h"
#include "plugin/CalendarChip.h"
#include "render/PaintGeometry.h"

// Colours the harness gives every chip, far enough apart that blends of one with the
// background never pass for another.
constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kSaturday = RGB(0, 0, 255);
constexpr COLORREF kSunday = RGB(255, 0, 0);
constexpr COLORREF kHoliday = RGB(255, 0, 255);
constexpr COLORREF kToday = RGB(0, 160, 0);
constexpr COLORREF kTitle = RGB(0, 128, 128);
constexpr COLORREF kShadow = RGB(255, 160, 0);

// A host font: "ＭＳ ゴシック", bold, of the given character height.
LOGFONT MakeHostFont(LONG lfHeight);

// The host's record of one chip; pSaveData points at its own block.
class CHostChip {
 public:
  explicit CHostChip(const char *pszText = "0");
  // The framed block: 32-bit length, then the bytes.
  void SetBlock(const std::vector<BYTE> &abStream);
  HostChipInfo m_info;
  std::vector<BYTE> m_abBlock;
  CString m_strText;
};

struct CPixels {
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<COLORREF> m_acr;
  COLORREF At(int x, int y) const { return m_acr[static_cast<size_t>(y) * m_nWidth + x]; }
};

// What the target holds before a chip paints: three unequal channels, which no blend of a
// palette colour with white or grey gives, so a pixel the chip left out shows.
constexpr COLORREF kUnpainted = RGB(0x12, 0x34, 0x56);

// Runs paint on a memory context holding a 32-bit top-down DIB section of the size, first
// filled with kUnpainted, and returns its pixels.
CPixels PaintInto(int nWidth, int nHeight, const std::function<void(HDC)> &paint);

// Pixels of the rectangle (clipped to the picture) within nTolerance per channel of cr.
int CountNear(const CPixels &pixels, const RECT &rc, COLORREF cr, int nTolerance = 24);
// Pixels of the rectangle that differ from cr by more than nTolerance in some channel.
int CountOther(const CPixels &pixels, const RECT &rc, COLORREF cr, int nTolerance = 24);
// Smallest rectangle holding every pixel near cr inside rc; empty when there is none.
RECT InkBounds(const CPixels &pixels, const RECT &rc, COLORREF cr, int nTolerance = 24);

class CChipHarness {
 public:
  // Today fixed; a window of the given client size; a chip with defaults, the test palette,
  // no shadow and every date text drawn in one host font.
  CChipHarness(int nYear, int nMonth, int nDay, int nWidth = 300, int nHeight = 240);
  ~CChipHarness();

  // Update with a record of the text and an empty block: the settings stay as set.
  void Update(const char *pszText = "0");
  CPixels Paint() const;

  CPaintGeometry Geometry() const;
  // Cell of a grid column and week row (0 = first week row), of a header column, the title row.
  RECT GridCell(int nColumn, int nWeekRow) const;
  RECT HeaderCell(int nColumn) const;
  RECT TitleRow() const;

  FixedToday m_today;
  HWND m_hWnd;
  RECT m_rcClient;
  CCalendarChip m_chip;
  LOGFONT m_lfHost;
  COLORREF m_crHostText;

 private:
  RECT RowCell(int nColumn, int nRow) const;
};
