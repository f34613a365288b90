/*
 * Create selects a 32-bit bitmap, whose pixels the process can read directly, into a memory DC,
 * and ToRgb repacks those pixels. Destroy serves both the destructor and a Create that failed
 * halfway.
 */
#include "ChipSurface.h"

ChipSurface::~ChipSurface() { Destroy(); }

void ChipSurface::Destroy() {
  // A bitmap must not be deleted while it is selected into a DC, so the DC's original one goes
  // back first.
  if (m_hdc && m_hOldBitmap) SelectObject(m_hdc, m_hOldBitmap);
  if (m_hBitmap) DeleteObject(m_hBitmap);
  if (m_hdc) DeleteDC(m_hdc);
  m_hdc = nullptr;
  m_hBitmap = nullptr;
  m_hOldBitmap = nullptr;
  m_pBits = nullptr;
  m_nWidth = m_nHeight = 0;
}

bool ChipSurface::Create(int nWidth, int nHeight, std::string &strError) {
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = nWidth;
  bmi.bmiHeader.biHeight = -nHeight;  // top-down
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void *pBits = nullptr;
  m_hdc = CreateCompatibleDC(nullptr);
  if (m_hdc) m_hBitmap = CreateDIBSection(m_hdc, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (m_hBitmap) m_hOldBitmap = SelectObject(m_hdc, m_hBitmap);
  if (!m_hOldBitmap || !pBits) {
    Destroy();
    strError = "cannot create a drawing surface of " + std::to_string(nWidth) + "x" + std::to_string(nHeight);
    return false;
  }
  m_pBits = static_cast<const BYTE *>(pBits);
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  return true;
}

std::vector<unsigned char> ChipSurface::ToRgb() const {
  // GDI may batch drawing calls; the flush completes them before the bits are read.
  GdiFlush();
  const size_t nPixels = static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight);
  std::vector<unsigned char> rgb(nPixels * 3);
  for (size_t i = 0; i < nPixels; ++i) {
    // Pixel 1 takes bytes 6, 5, 4 into 3, 4, 5; 32-bit rows have no padding.
    rgb[3 * i] = m_pBits[4 * i + 2];
    rgb[3 * i + 1] = m_pBits[4 * i + 1];
    rgb[3 * i + 2] = m_pBits[4 * i];
  }
  return rgb;
}
