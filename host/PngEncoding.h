// A picture of 8-bit RGB pixels, encoded as PNG in memory.
#pragma once

#include <string>
#include <vector>

// rgb holds nHeight rows of nWidth pixels, 3 bytes each (R, G, B), top row first.
bool EncodePng(int nWidth, int nHeight, const std::vector<unsigned char> &rgb, std::vector<unsigned char> &png,
               std::string &strError);
