// One text with an offset shadow under it.
#pragma once

#include <afx.h>

// Draws the shadow at (x + nDepth, y + nDepth) in crShadow first when nDepth is not 0 (a
// negative depth puts it up and to the left), then the text at (x, y) in crText.
void TextOutShadow(HDC hDC, int x, int y, const CString &strText, COLORREF crText, COLORREF crShadow,
                   int nDepth);
