// A small 32-bit top-down DIB section selected into a memory context: what the tests draw on
// and read. Pixels are read from the DIB bits, as a host would, so the checks work on any GDI.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DibTarget.h"
#include "TestFont.h"

class Canvas {
 public:
  Canvas(int width, int height) : m_width(width), m_height(height) {
    const DibTarget target = CreateDibTarget(width, height);
    m_hDC = target.m_hDC;
    m_hBitmap = target.m_hBitmap;
    m_pBits = static_cast<uint8_t *>(target.m_pvBits);
    if (m_hDC && m_hBitmap) m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
  }
  ~Canvas() {
    if (m_hOldBitmap) SelectObject(m_hDC, m_hOldBitmap);
    if (m_hDC) DeleteDC(m_hDC);
    if (m_hBitmap) DeleteObject(m_hBitmap);
  }
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  HDC Dc() const { return m_hDC; }
  HBITMAP Bitmap() const { return m_hBitmap; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsValid() const { return m_hBitmap && m_pBits && m_hDC && m_hOldBitmap; }

  // The four bytes of pixel (x, y) as they lie in memory: blue, green, red, unused.
  const uint8_t *Bytes(int x, int y) const {
    GdiFlush();
    return m_pBits + (static_cast<size_t>(y) * m_width + x) * 4;
  }
  COLORREF At(int x, int y) const {
    const uint8_t *p = Bytes(x, y);
    return RGB(p[2], p[1], p[0]);
  }
  void Set(int x, int y, COLORREF cr) {
    uint8_t *p = const_cast<uint8_t *>(Bytes(x, y));
    p[0] = GetBValue(cr), p[1] = GetGValue(cr), p[2] = GetRValue(cr), p[3] = 0;
  }
  void Clear(COLORREF cr) {
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) Set(x, y, cr);
    }
  }
  // Pixels inside rc (cut to the canvas) whose colour is, or is not, cr.
  int Count(const RECT &rc, COLORREF cr) const { return CountIf(rc, [cr](COLORREF c) { return c == cr; }); }
  int CountOther(const RECT &rc, COLORREF cr) const { return CountIf(rc, [cr](COLORREF c) { return c != cr; }); }
  // Pixels outside rc whose colour is not cr.
  int CountOtherOutside(const RECT &rc, COLORREF cr) const {
    return CountOther(All(), cr) - CountOther(rc, cr);
  }
  RECT All() const { return RECT{0, 0, m_width, m_height}; }

 private:
  template <class Pred>
  int CountIf(const RECT &rc, Pred pred) const {
    int n = 0;
    for (int y = rc.top < 0 ? 0 : rc.top; y < rc.bottom && y < m_height; ++y) {
      for (int x = rc.left < 0 ? 0 : rc.left; x < rc.right && x < m_width; ++x) n += pred(At(x, y)) ? 1 : 0;
    }
    return n;
  }

  int m_width;
  int m_height;
  HBITMAP m_hBitmap = nullptr;
  uint8_t *m_pBits = nullptr;
  HDC m_hDC = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
};

// Selects an object for the scope and deletes it afterwards (stock objects are left alone).
class Selected {
 public:
  Selected(HDC hdc, HGDIOBJ h, bool owned = true) : m_hDC(hdc), m_h(h), m_bOwned(owned) {
    m_hOld = SelectObject(hdc, h);
  }
  ~Selected() {
    SelectObject(m_hDC, m_hOld);
    if (m_bOwned) DeleteObject(m_h);
  }
  Selected(const Selected &) = delete;
  Selected &operator=(const Selected &) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_h;
  HGDIOBJ m_hOld = nullptr;
  bool m_bOwned;
};

