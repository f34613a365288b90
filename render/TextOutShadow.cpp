/*
 * Draws in the font and background mode the caller has set, text last so that it covers its
 * shadow, and leaves crText selected.
 */
#include "render/TextOutShadow.h"

void TextOutShadow(HDC hDC, int x, int y, const CString &strText, COLORREF crText, COLORREF crShadow,
                   int nDepth) {
  if (nDepth != 0) {
    SetTextColor(hDC, crShadow);
    TextOutA(hDC, x + nDepth, y + nDepth, strText, strText.GetLength());
  }
  SetTextColor(hDC, crText);
  TextOutA(hDC, x, y, strText, strText.GetLength());
}
