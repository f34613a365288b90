// A picture of 8-bit RGB pixels, encoded as PNG in memory.
#pragma once

#include <string>
#include <vector>

// rgb holds nHeight rows of nWidth pixels, 3 bytes each (R, G, B), top row first. nDotsPerInch
// above 0 goes into the picture's physical resolution (pHYs), in pixels per metre.
bool EncodePng(int nWidth, int nHeight, const std::vector<unsigned char> &rgb, std::vector<unsigned char> &png,
               std::string &strError, int nDotsPerInch = 0);
