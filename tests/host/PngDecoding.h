// Reading a PNG back with a decoder that is not ours: libpng natively, the Windows imaging
// component in the cross build, both checking every chunk's checksum.
#pragma once

#include <cstddef>
#include <vector>

struct Picture {
  int nWidth = 0;
  int nHeight = 0;
  std::vector<unsigned char> rgb;  // R, G, B per pixel, top row first
  const unsigned char *Pixel(int x, int y) const { return &rgb[3 * (static_cast<size_t>(y) * nWidth + x)]; }
};

// False unless the bytes are a whole, valid PNG of 8-bit RGB pixels.
bool DecodePng(const std::vector<unsigned char> &png, Picture &picture);
