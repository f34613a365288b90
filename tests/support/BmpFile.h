// A bottom-up bitmap file of any size with a made-up picture, 24 bits per pixel or 1 (a black
// and white palette), for chips that need a background file.
#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

inline std::vector<BYTE> MakeBmpFile(int nWidth, int nHeight, int nBitCount = 24) {
  const size_t nPalette = nBitCount == 1 ? 8 : 0;
  const size_t nHeaders = 54 + nPalette;
  const size_t nStride = (static_cast<size_t>(nWidth) * nBitCount + 31) / 32 * 4;
  std::vector<BYTE> file(nHeaders + nStride * static_cast<size_t>(nHeight), 0);
  auto put32 = [&](size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<BYTE>(v >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put32(2, static_cast<DWORD>(file.size()));
  put32(10, static_cast<DWORD>(nHeaders));
  put32(14, 40);
  put32(18, static_cast<DWORD>(nWidth));
  put32(22, static_cast<DWORD>(nHeight));
  file[26] = 1, file[28] = static_cast<BYTE>(nBitCount);
  if (nPalette != 0) put32(58, 0xFFFFFF);  // entry 0 black, entry 1 white
  for (size_t i = nHeaders; i < file.size(); ++i) file[i] = static_cast<BYTE>(i * 37 >> 3);
  return file;
}
