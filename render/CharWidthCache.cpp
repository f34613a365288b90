#include "render/CharWidthCache.h"

#include <algorithm>
#include <cstring>

#include "render/PixelRange.h"

namespace {

// Code page 932: the first byte of a double-byte character.
bool IsLeadByte(BYTE b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

CCharWidthCache::CCharWidthCache() : m_lf(), m_bFont(false), m_nHeight(-1), m_anSingle(), m_aWide(), m_nWide(0) {
  std::fill(std::begin(m_anSingle), std::end(m_anSingle), -1);
}

void CCharWidthCache::SetFont(const LOGFONT &lf) {
  if (m_bFont && std::memcmp(&lf, &m_lf, sizeof lf) == 0) return;
  m_lf = lf;
  m_bFont = true;
  m_nHeight = -1;
  std::fill(std::begin(m_anSingle), std::end(m_anSingle), -1);
  m_nWide = 0;
}

SIZE CCharWidthCache::Measure(HDC hDC, const CString &str) {
  LPCSTR psz = str;
  const int nLength = str.GetLength();
  long long nWidth = 0;
  for (int i = 0; i < nLength;) {
    const int nBytes = IsLeadByte(static_cast<BYTE>(psz[i])) && i + 1 < nLength ? 2 : 1;
    nWidth += CharWidth(hDC, psz + i, nBytes);
    i += nBytes;
  }
  return SIZE{ClampPixels(nWidth), std::max(m_nHeight, 0)};
}

int CCharWidthCache::CharWidth(HDC hDC, LPCSTR pch, int nBytes) {
  const BYTE bFirst = static_cast<BYTE>(pch[0]);
  const WORD wChar = nBytes == 2 ? static_cast<WORD>(bFirst << 8 | static_cast<BYTE>(pch[1])) : bFirst;
  if (nBytes == 1 && m_anSingle[bFirst] >= 0) return m_anSingle[bFirst];
  for (int i = 0; nBytes == 2 && i < m_nWide; ++i) {
    if (m_aWide[i].m_wChar == wChar) return m_aWide[i].m_nWidth;
  }
  SIZE size = {};
  GetTextExtentPoint32A(hDC, pch, nBytes, &size);
  const int nWidth = ClampPixels(std::max<LONG>(size.cx, 0));
  m_nHeight = std::max(m_nHeight, ClampPixels(size.cy));
  if (nBytes == 1)
    m_anSingle[bFirst] = nWidth;
  else if (m_nWide < kWideChars)
    m_aWide[m_nWide++] = {wChar, nWidth};
  return nWidth;
}
