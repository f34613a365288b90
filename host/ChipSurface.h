// An off-screen 32-bit top-down DIB section in a memory DC, which a chip paints into and the
// host reads back.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class ChipSurface {
 public:
  ChipSurface() = default;
  ~ChipSurface();
  ChipSurface(const ChipSurface &) = delete;
  ChipSurface &operator=(const ChipSurface &) = delete;

  // Creates the surface, once.
  bool Create(int nWidth, int nHeight, std::string &strError);
  HDC Dc() const { return m_hdc; }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  // The pixels as R, G, B bytes, top row first.
  std::vector<unsigned char> ToRgb() const;

 private:
  void Destroy();

  HDC m_hdc = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
  const BYTE *m_pBits = nullptr;  // B, G, R, unused per pixel
  int m_nWidth = 0;
  int m_nHeight = 0;
};
