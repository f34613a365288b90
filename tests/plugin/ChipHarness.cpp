/*
 * Drives a chip as a host would and turns what it paints into pixels that can be counted. Update
 * wraps the harness font and text colour in a temporary host record and hands it to the chip;
 * Paint then runs the chip on a memory bitmap through PaintInto, which returns a copy of the
 * pixels for CountNear, CountOther and InkBounds. The cell rectangles that tell those functions
 * where to look come from the chip's current layout and spacings, so call Update before asking for
 * them.
 */
#include "ChipHarness.h"

#include "DibTarget.h"
#include "TestFont.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

LOGFONT MakeHostFont(LONG lfHeight) { return MakeFont(kMsGothic, lfHeight, FW_BOLD); }

// The record holds pointers into m_strText and m_abBlock, so this object must outlive each use of
// m_info. The reserved bytes get a non-zero pattern, so code that relied on them being zero would
// show.
CHostChip::CHostChip(const char *pszText) : m_info(), m_strText(pszText) {
  std::memset(m_info.abHostReserved, 0xEE, sizeof(m_info.abHostReserved));
  m_info.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_strText));
  m_info.crText = kText;
  m_info.crBack = kBack;
  m_info.lfFont = MakeHostFont(-16);
  SetBlock({});
}

// The length goes in low byte first: 180 bytes are framed as B4 00 00 00. An empty stream still
// gives a four-byte block, not a null pointer.
void CHostChip::SetBlock(const std::vector<BYTE> &abStream) {
  const DWORD n = static_cast<DWORD>(abStream.size());
  m_abBlock.assign({static_cast<BYTE>(n), static_cast<BYTE>(n >> 8), static_cast<BYTE>(n >> 16),
                    static_cast<BYTE>(n >> 24)});
  m_abBlock.insert(m_abBlock.end(), abStream.begin(), abStream.end());
  // Set last, because assign and insert may move the vector's storage.
  m_info.pSaveData = m_abBlock.data();
}

namespace {

bool IsNear(COLORREF a, COLORREF b, int nTolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// At() does not check its arguments, so the rectangle is clipped first; one that lies wholly
// outside the picture visits nothing.
template <typename TVisit>
void ForEachPixel(const CPixels &pixels, const RECT &rc, TVisit visit) {
  const int nLeft = std::max<int>(rc.left, 0);
  const int nTop = std::max<int>(rc.top, 0);
  const int nRight = std::min<int>(rc.right, pixels.m_nWidth);
  const int nBottom = std::min<int>(rc.bottom, pixels.m_nHeight);
  for (int y = nTop; y < nBottom; ++y)
    for (int x = nLeft; x < nRight; ++x)
      visit(x, y, pixels.At(x, y));
}

}  // namespace

int CountNear(const CPixels &pixels, const RECT &rc, COLORREF cr, int nTolerance) {
  int nCount = 0;
  ForEachPixel(pixels, rc, [&](int, int, COLORREF crPixel) { nCount += IsNear(crPixel, cr, nTolerance); });
  return nCount;
}

int CountOther(const CPixels &pixels, const RECT &rc, COLORREF cr, int nTolerance) {
  int nCount = 0;
  ForEachPixel(pixels, rc, [&](int, int, COLORREF crPixel) { nCount += !IsNear(crPixel, cr, nTolerance); });
  return nCount;
}

RECT InkBounds(const CPixels &pixels, const RECT &rc, COLORREF cr, int nTolerance) {
  // Starts inside out, so the first near pixel sets all four edges. In a rectangle from 10 to 20,
  // ink at x = 12 and x = 15 gives left 12 and right 16.
  RECT rcInk = {rc.right, rc.bottom, rc.left, rc.top};
  ForEachPixel(pixels, rc, [&](int x, int y, COLORREF crPixel) {
    if (IsNear(crPixel, cr, nTolerance)) {
      rcInk.left = std::min<LONG>(rcInk.left, x);
      rcInk.top = std::min<LONG>(rcInk.top, y);
      rcInk.right = std::max<LONG>(rcInk.right, x + 1);
      rcInk.bottom = std::max<LONG>(rcInk.bottom, y + 1);
    }
  });
  // Still inside out: no pixel was near the colour.
  if (rcInk.left >= rcInk.right)
    return RECT{0, 0, 0, 0};
  return rcInk;
}

CPixels PaintInto(int nWidth, int nHeight, const std::function<void(HDC)> &paint) {
  CPixels pixels;
  pixels.m_nWidth = nWidth;
  pixels.m_nHeight = nHeight;
  const DibTarget target = CreateDibTarget(nWidth, nHeight);
  if (target.m_hDC != NULL && target.m_hBitmap != NULL && target.m_pvBits != NULL) {
    HGDIOBJ hOld = SelectObject(target.m_hDC, target.m_hBitmap);
    BYTE *pbFill = static_cast<BYTE *>(target.m_pvBits);
    // Each pixel is four bytes, blue, green, red and one unused, so rows need no padding and one
    // running index covers the picture.
    for (size_t i = 0; i < static_cast<size_t>(nWidth) * nHeight; ++i) {
      pbFill[4 * i] = GetBValue(kUnpainted);
      pbFill[4 * i + 1] = GetGValue(kUnpainted);
      pbFill[4 * i + 2] = GetRValue(kUnpainted);
      pbFill[4 * i + 3] = 0;
    }
    paint(target.m_hDC);
    // GDI may batch drawing calls; they must be finished before the bits are read directly.
    GdiFlush();
    const BYTE *pb = static_cast<const BYTE *>(target.m_pvBits);
    pixels.m_acr.resize(static_cast<size_t>(nWidth) * nHeight);
    for (size_t i = 0; i < pixels.m_acr.size(); ++i)
      pixels.m_acr[i] = RGB(pb[4 * i + 2], pb[4 * i + 1], pb[4 * i]);
    // A bitmap cannot be deleted properly while it is selected into a context.
    SelectObject(target.m_hDC, hOld);
  }
  if (target.m_hBitmap != NULL)
    DeleteObject(target.m_hBitmap);
  if (target.m_hDC != NULL)
    DeleteDC(target.m_hDC);
  return pixels;
}

CChipHarness::CChipHarness(int nYear, int nMonth, int nDay, int nWidth, int nHeight)
    : m_today(nYear, nMonth, nDay),
      m_hWnd(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, nWidth, nHeight, NULL, NULL, NULL, NULL)),
      m_rcClient(),
      m_lfHost(MakeHostFont(-16)),
      m_crHostText(kText) {
  GetClientRect(m_hWnd, &m_rcClient);
  // Defaults come first, or they would overwrite the test palette below.
  m_chip.SetDefaults();
  m_chip.m_crSaturday = kSaturday;
  m_chip.m_crSunday = kSunday;
  m_chip.m_crHoliday = kHoliday;
  m_chip.m_crToday = kToday;
  m_chip.m_crTitle = kTitle;
  m_chip.m_crShadow = kShadow;
  m_chip.m_nShadowDepth = 0;
  m_chip.m_nTodayStyle = 0;
}

CChipHarness::~CChipHarness() {
  // A test may have destroyed the window already, to hand the chip a dead one.
  if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

void CChipHarness::Update(const char *pszText) {
  CHostChip host(pszText);
  host.m_info.lfFont = m_lfHost;
  host.m_info.crText = m_crHostText;
  m_chip.Update(m_hWnd, &host.m_info);
}

CPixels CChipHarness::Paint() const {
  return PaintInto(m_rcClient.right, m_rcClient.bottom, [this](HDC hDC) { m_chip.Paint(m_hWnd, hDC); });
}

CPaintGeometry CChipHarness::Geometry() const {
  return ComputePaintGeometry(m_rcClient, m_chip.m_nColSpacing, m_chip.m_nRowSpacing,
                              m_chip.m_layout.m_nRows);
}

// Rows count from the top of the chip, title included. Halves round down: a width of 41 around
// centre 100 gives 80 to 120.
RECT CChipHarness::RowCell(int nColumn, int nRow) const {
  const CPaintGeometry g = Geometry();
  const int nCentreY = g.m_nFirstRowCentre + nRow * g.m_nRowHeight;
  const int x = g.m_anColCentre[nColumn];
  return RECT{x - g.m_nColWidth / 2, nCentreY - g.m_nRowHeight / 2, x + g.m_nColWidth / 2,
              nCentreY + g.m_nRowHeight / 2};
}

// With title and weekday header both shown, week row 0 is row 2 of the chip; each hidden one moves
// it up by one.
RECT CChipHarness::GridCell(int nColumn, int nWeekRow) const {
  return RowCell(
      nColumn, nWeekRow + (m_chip.m_layout.m_bShowTitle ? 1 : 0) + (m_chip.m_layout.m_bShowWeekdays ? 1 : 0));
}

RECT CChipHarness::HeaderCell(int nColumn) const {
  return RowCell(nColumn, m_chip.m_layout.m_bShowTitle ? 1 : 0);
}

RECT CChipHarness::TitleRow() const {
  RECT rc = RowCell(0, 0);
  rc.left = 0;
  rc.right = m_rcClient.right;
  return rc;
}
