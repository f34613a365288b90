// Decoding of .bmp files from outside the program: every size and offset is checked against the
// bytes there are before anything is read or allocated. No dependency beyond the standard
// library, so a fuzz target can compile it on its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin::image {

struct DecodedBmp {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width × height, top row first, 0x00RRGGBB
};

// Uncompressed files of 1, 4, 8, 16, 24 or 32 bits per pixel (BI_RGB, and BI_BITFIELDS for 16
// and 32), bottom-up or top-down, with an info header of 40 bytes or one of its later forms.
// Anything else, and any file whose sizes do not fit its bytes, gives false.
bool DecodeBmp(const uint8_t *data, size_t size, DecodedBmp &out);

}  // namespace standin::image
