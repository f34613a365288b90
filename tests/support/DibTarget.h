// The surface a host paints a chip into and reads back: a 32-bit top-down DIB section and a
// memory context for it, made as the host makes them.
#pragma once

#include <windows.h>

struct DibTarget {
  HDC m_hDC = NULL;
  HBITMAP m_hBitmap = NULL;
  void *m_pvBits = NULL;  // B, G, R, unused per pixel, top row first
};

// Either handle is null when it could not be made; the bitmap is not selected yet and both
// belong to the caller.
inline DibTarget CreateDibTarget(int nWidth, int nHeight) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = nWidth;
  bmi.bmiHeader.biHeight = -nHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  DibTarget target;
  HDC hdcScreen = GetDC(NULL);
  target.m_hDC = CreateCompatibleDC(hdcScreen);
  target.m_hBitmap = CreateDIBSection(hdcScreen, &bmi, DIB_RGB_COLORS, &target.m_pvBits, NULL, 0);
  ReleaseDC(NULL, hdcScreen);
  return target;
}
