// A chip picture read as the user sees it: for each cell of its grid, the box its ink covers and
// the colour of its darkest pixel. Glyph edges move by a pixel between rasterisers and font
// versions; which cell holds ink, where about and in which colour does not.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct CInkCell {
  int m_nRow = 0;     // 0 the title, 1 the weekday header, then the week rows
  int m_nColumn = 0;  // 0 to 6; the title row is one cell, column 0
  BOOL m_bInk = FALSE;
  RECT m_rcInk = {};  // pixels other than the background, right and bottom exclusive
  COLORREF m_crDarkest = 0;
};

// The cells of a picture nWidth × nHeight (R, G, B bytes, top row first) laid out with the
// factory spacings (16 between columns, 4 between rows) in nRows rows on crBack.
std::vector<CInkCell> ReadInkCells(int nWidth, int nHeight, const std::vector<unsigned char> &abRgb, int nRows,
                                   COLORREF crBack);

// One cell a line: "row column left top right bottom RRGGBB", or "row column -" without ink.
std::string FormatInkCells(const std::vector<CInkCell> &aCells);
// False when a line is not of that form.
bool ParseInkCells(const std::string &strText, std::vector<CInkCell> &aCells);
