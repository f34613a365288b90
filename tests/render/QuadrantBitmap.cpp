/*
 * Builds an uncompressed .bmp image in memory, writes it to a unique temporary path in the
 * constructor and deletes it in the destructor, so the path is good only while the object lives.
 * The pixels come from At, the same method a caller can ask for the colour to expect, so file and
 * expectation cannot drift apart.
 */
#include "QuadrantBitmap.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "TempPath.h"

namespace {

void PutLittleEndian(std::vector<BYTE> &ab, DWORD dw, int nBytes) {
  for (int i = 0; i < nBytes; ++i)
    ab.push_back(static_cast<BYTE>(dw >> (8 * i)));
}

}  // namespace

CQuadrantBitmap::CQuadrantBitmap(int nWidth, int nHeight)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_strPath(UniqueTempPath("orvo_quadrants", ".bmp").string()) {
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3) & ~3
  // = 16.
  const DWORD dwStride = (static_cast<DWORD>(nWidth) * 3 + 3) & ~3u;
  const DWORD dwImage = dwStride * nHeight;
  std::vector<BYTE> ab;
  ab.push_back('B');
  ab.push_back('M');
  PutLittleEndian(ab, 14 + 40 + dwImage, 4);
  PutLittleEndian(ab, 0, 4);
  // The pixels start right after the 14-byte file header and the 40-byte info header, as 24-bit
  // images need no palette.
  PutLittleEndian(ab, 14 + 40, 4);
  PutLittleEndian(ab, 40, 4);
  PutLittleEndian(ab, nWidth, 4);
  PutLittleEndian(ab, nHeight, 4);  // bottom-up
  PutLittleEndian(ab, 1, 2);
  PutLittleEndian(ab, 24, 2);
  PutLittleEndian(ab, BI_RGB, 4);
  PutLittleEndian(ab, dwImage, 4);
  PutLittleEndian(ab, 2835, 4);
  PutLittleEndian(ab, 2835, 4);
  PutLittleEndian(ab, 0, 4);
  PutLittleEndian(ab, 0, 4);
  for (int nRow = nHeight - 1; nRow >= 0; --nRow) {
    const size_t nStart = ab.size();
    for (int x = 0; x < nWidth; ++x) {
      const COLORREF cr = At(x, nRow);
      ab.push_back(GetBValue(cr));
      ab.push_back(GetGValue(cr));
      ab.push_back(GetRValue(cr));
    }
    ab.resize(nStart + dwStride, 0);
  }
  std::FILE *pFile = std::fopen(m_strPath.c_str(), "wb");
  if (pFile != NULL) {
    std::fwrite(ab.data(), 1, ab.size(), pFile);
    std::fclose(pFile);
  }
}

CQuadrantBitmap::~CQuadrantBitmap() {
  std::remove(m_strPath.c_str());
}

COLORREF CQuadrantBitmap::At(int x, int y) const {
  // Halves round down, so an odd middle column counts as right: of 5 columns, 0 and 1 are left.
  const bool bLeft = x < m_nWidth / 2;
  if (y < m_nHeight / 2)
    return bLeft ? kQuadrantTopLeft : kQuadrantTopRight;
  return bLeft ? kQuadrantBottomLeft : kQuadrantBottomRight;
}
