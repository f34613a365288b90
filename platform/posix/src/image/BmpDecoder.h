// Decoding of .bmp files from outside the program in two steps: the headers first, checked
// against the file's size before a pixel is read or anything is allocated for them, then the
// pixels row by row, so a caller holds one decoded copy and reads only the rows it needs. No
// dependency beyond the standard library, so a fuzz target can compile it on its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin::image {

// One channel of a BI_BITFIELDS pixel, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;  // the largest value under the mask; 0 for an empty mask
};

struct BmpHeader {
  int width = 0;
  int height = 0;  // rows, whichever way up they are stored
  bool topDown = false;
  int bitCount = 0;
  Channel red, green, blue;
  std::vector<uint32_t> palette;  // for 1, 4 and 8 bits per pixel
  uint64_t offBits = 0;           // where the first stored row starts in the file
  size_t stride = 0;              // bytes from one stored row to the next
  size_t rowBytes = 0;            // the bytes a row's pixels take, without padding
};

// The most of a file's start that ReadBmpHeader looks at: file header, the largest info header,
// masks and a full palette.
inline constexpr size_t kBmpHeadBytes = 14 + 124 + 12 + 256 * 4;

// Uncompressed files of 1, 4, 8, 16, 24 or 32 bits per pixel (BI_RGB, and BI_BITFIELDS for 16
// and 32), bottom-up or top-down, with an info header of 40 bytes or one of its later forms.
// head holds the file's first headSize bytes (all of them, or at least kBmpHeadBytes); anything
// else, a picture above 2^26 pixels and any file whose rows do not fit its fileSize give false.
bool ReadBmpHeader(const uint8_t *head, size_t headSize, uint64_t fileSize, BmpHeader &header);

// Where the stored row storedRow (0 first in the file) starts, and which picture row it is
// counted from the top.
uint64_t StoredRowOffset(const BmpHeader &header, int storedRow);
int PictureRow(const BmpHeader &header, int storedRow);

// One stored row of header.rowBytes bytes as width pixels 0x00RRGGBB.
void DecodeBmpRow(const BmpHeader &header, const uint8_t *row, uint32_t *out);

}  // namespace standin::image
