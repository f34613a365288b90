/*
 * Reduces a chip picture to one record per grid cell and turns such records into text and back.
 * ReadInkCells works out the cell rectangles and has ReadCell scan each one; FormatInkCells and
 * ParseInkCells agree on the line format, so a stored reference can be compared with a fresh
 * picture.
 */
#include "InkCells.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr int kColSpacing = 16;
constexpr int kRowSpacing = 4;

// Scans the cell once, growing the ink box and keeping the darkest colour. Any pixel not exactly
// crBack is ink, even a faint smoothed edge. rcCell must lie inside the picture, as nothing here
// checks it.
CInkCell ReadCell(int nWidth, const std::vector<unsigned char> &abRgb, const RECT &rcCell, COLORREF crBack) {
  CInkCell cell;
  // Above the largest possible sum, 765, so the first ink pixel always sets the colour.
  int nDarkest = 3 * 256;
  for (int y = rcCell.top; y < rcCell.bottom; ++y) {
    for (int x = rcCell.left; x < rcCell.right; ++x) {
      const unsigned char *p = &abRgb[3 * (static_cast<size_t>(y) * nWidth + x)];
      const COLORREF cr = RGB(p[0], p[1], p[2]);
      if (cr == crBack) continue;
      if (!cell.m_bInk) cell.m_rcInk = {x, y, x + 1, y + 1};
      cell.m_bInk = TRUE;
      // The top needs no such step: rows are scanned downwards, so the first ink pixel already
      // fixed it.
      if (x < cell.m_rcInk.left) cell.m_rcInk.left = x;
      if (x >= cell.m_rcInk.right) cell.m_rcInk.right = x + 1;
      if (y >= cell.m_rcInk.bottom) cell.m_rcInk.bottom = y + 1;
      if (p[0] + p[1] + p[2] < nDarkest) {
        nDarkest = p[0] + p[1] + p[2];
        cell.m_crDarkest = cr;
      }
    }
  }
  return cell;
}

}  // namespace

std::vector<CInkCell> ReadInkCells(int nWidth, int nHeight, const std::vector<unsigned char> &abRgb, int nRows,
                                   COLORREF crBack) {
  std::vector<CInkCell> aCells;
  // A buffer that does not match the size yields no cells, which keeps ReadCell's indexing within
  // abRgb.
  if (nWidth <= 0 || nHeight <= 0 || nRows <= 0 || abRgb.size() != 3 * static_cast<size_t>(nWidth) * nHeight) {
    return aCells;
  }
  // Rows split the height inside half a row spacing at the top and bottom, columns the width
  // inside half a column spacing at each side; the outer cells reach the picture's edges, so
  // that no ink goes unseen.
  const int nRowHeight = (nHeight - kRowSpacing) / nRows;
  // A width of 128 gives (128 - 16) / 7 = 16: column 1 spans 24 to 40, and column 6 starts at 104
  // and runs on to 128, taking any remainder of the division too.
  const int nColWidth = (nWidth - kColSpacing) / 7;
  for (int nRow = 0; nRow < nRows; ++nRow) {
    const int nTop = nRow == 0 ? 0 : kRowSpacing / 2 + nRow * nRowHeight;
    const int nBottom = nRow == nRows - 1 ? nHeight : kRowSpacing / 2 + (nRow + 1) * nRowHeight;
    const int nColumns = nRow == 0 ? 1 : 7;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
      const int nLeft = nColumn == 0 ? 0 : kColSpacing / 2 + nColumn * nColWidth;
      const int nRight = nColumn == nColumns - 1 ? nWidth : kColSpacing / 2 + (nColumn + 1) * nColWidth;
      CInkCell cell = ReadCell(nWidth, abRgb, RECT{nLeft, nTop, nRight, nBottom}, crBack);
      cell.m_nRow = nRow;
      cell.m_nColumn = nColumn;
      aCells.push_back(cell);
    }
  }
  return aCells;
}

std::string FormatInkCells(const std::vector<CInkCell> &aCells) {
  std::string strText;
  for (const CInkCell &cell : aCells) {
    char sz[96];
    if (cell.m_bInk) {
      std::snprintf(sz, sizeof sz, "%d %d %ld %ld %ld %ld %02X%02X%02X\n", cell.m_nRow, cell.m_nColumn,
                    static_cast<long>(cell.m_rcInk.left), static_cast<long>(cell.m_rcInk.top),
                    static_cast<long>(cell.m_rcInk.right), static_cast<long>(cell.m_rcInk.bottom),
                    GetRValue(cell.m_crDarkest), GetGValue(cell.m_crDarkest), GetBValue(cell.m_crDarkest));
    } else {
      std::snprintf(sz, sizeof sz, "%d %d -\n", cell.m_nRow, cell.m_nColumn);
    }
    strText += sz;
  }
  return strText;
}

// Replaces what aCells held. On a malformed line it stops, leaving the cells read so far in
// aCells.
bool ParseInkCells(const std::string &strText, std::vector<CInkCell> &aCells) {
  aCells.clear();
  std::istringstream lines(strText);
  std::string strLine;
  while (std::getline(lines, strLine)) {
    if (strLine.empty() || strLine[0] == '#') continue;
    std::istringstream fields(strLine);
    CInkCell cell;
    std::string strRest;
    // The third field is read as text because it is either "-" or the left edge.
    if (!(fields >> cell.m_nRow >> cell.m_nColumn >> strRest)) return false;
    if (strRest != "-") {
      LONG left = 0, top = 0, right = 0, bottom = 0;
      unsigned long ulColour = 0;
      std::istringstream first(strRest);
      if (!(first >> left) || !(fields >> top >> right >> bottom >> std::hex >> ulColour)) return false;
      cell.m_bInk = TRUE;
      cell.m_rcInk = {left, top, right, bottom};
      // The text has red first while a COLORREF keeps red in its lowest byte, so FF8000 is taken
      // apart into 255, 128 and 0.
      cell.m_crDarkest = RGB((ulColour >> 16) & 0xFF, (ulColour >> 8) & 0xFF, ulColour & 0xFF);
    }
    aCells.push_back(cell);
  }
  return true;
}
