// The widths of single characters in one font, each measured once and kept while the font
// stays the same, so that a layout adds up the short lines it writes under every date instead
// of measuring each of them again at every update.
#pragma once

#include <afx.h>

class CCharWidthCache {
 public:
  CCharWidthCache();

  // Keeps what was measured while lf is the font it was measured in; forgets it otherwise.
  void SetFont(const LOGFONT &lf);
  // The extent of a text in the font selected into hDC, the one SetFont named: the sum of its
  // characters' widths (the face's advances; no pair of characters is kerned) and its height.
  SIZE Measure(HDC hDC, const CString &str);

 private:
  static constexpr int kWideChars = 32;
  struct CWideWidth {
    WORD m_wChar;
    int m_nWidth;
  };

  int CharWidth(HDC hDC, LPCSTR pch, int nBytes);

  LOGFONT m_lf;
  bool m_bFont;
  int m_nHeight;          // -1 until a character was measured
  int m_anSingle[256];    // -1 until measured
  CWideWidth m_aWide[kWideChars];
  int m_nWide;
};
