// A 24-bit bottom-up bitmap file of any size with a made-up picture, for chips that need a
// background file.
#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

inline std::vector<BYTE> MakeBmp24File(int nWidth, int nHeight) {
  const size_t nStride = (static_cast<size_t>(nWidth) * 3 + 3) / 4 * 4;
  std::vector<BYTE> file(54 + nStride * static_cast<size_t>(nHeight), 0);
  auto put32 = [&](size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<BYTE>(v >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put32(2, static_cast<DWORD>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<DWORD>(nWidth));
  put32(22, static_cast<DWORD>(nHeight));
  file[26] = 1, file[28] = 24;
  for (size_t i = 54; i < file.size(); ++i) file[i] = static_cast<BYTE>(i * 37 >> 3);
  return file;
}
