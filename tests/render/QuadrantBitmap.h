// A 24-bit .bmp file of four coloured quadrants, written to a temporary file for the life of
// the object.
#pragma once

#include <afx.h>

#include <string>

constexpr COLORREF kQuadrantTopLeft = RGB(200, 0, 0);
constexpr COLORREF kQuadrantTopRight = RGB(0, 200, 0);
constexpr COLORREF kQuadrantBottomLeft = RGB(0, 0, 200);
constexpr COLORREF kQuadrantBottomRight = RGB(200, 200, 0);

class CQuadrantBitmap {
 public:
  CQuadrantBitmap(int nWidth, int nHeight);
  ~CQuadrantBitmap();
  CQuadrantBitmap(const CQuadrantBitmap &) = delete;
  CQuadrantBitmap &operator=(const CQuadrantBitmap &) = delete;

  // Colour of the bitmap's pixel (x, y), counted from the top left.
  COLORREF At(int x, int y) const;

  int m_nWidth;
  int m_nHeight;
  std::string m_strPath;
};
