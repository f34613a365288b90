// The headers of .bmp files from outside the program, checked and turned into what decoding
// needs before a pixel is read or anything is allocated for them, and the decoding of one
// stored row of uncompressed pixels. A file is taken as the system's loader takes it: the
// header sizes, depths and compressions it accepts, and the bytes a file lacks read as zeros.
// No dependency beyond the standard library, so a fuzz target can compile it on its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin::image {

// How the pixels are stored. A compression the loader does not decode at that depth (a JPEG,
// bit fields at 24 bits, run lengths at another depth or top-down) leaves every pixel at zero.
enum class BmpStorage { kRows, kRle8, kRle4, kZero };

// One channel of a 16- or 32-bit pixel: the lowest run of bits of its mask.
struct Channel {
  int shift = 0;
  int length = 0;  // 0 for an empty mask
};

struct BmpHeader {
  int width = 0;
  int height = 0;  // rows, whichever way up they are stored
  bool topDown = false;
  int bitCount = 0;
  BmpStorage storage = BmpStorage::kZero;
  Channel red, green, blue;
  std::vector<uint32_t> palette;  // for 1, 4 and 8 bits per pixel; a later index is black
  uint64_t offBits = 0;           // where the first stored row, or the run-length stream, starts
  uint64_t rleBytes = 0;          // the run-length stream's size as the header states it
  size_t stride = 0;              // bytes from one stored row to the next
  size_t rowBytes = 0;            // the bytes a row's pixels take, without padding
};

// The most of a file's start that ReadBmpHeader looks at: file header, the largest info header,
// masks and a full palette.
inline constexpr size_t kBmpHeadBytes = 14 + 124 + 12 + 256 * 4;

// A 12-byte core header (1, 4, 8, 16, 24 or 32 bits, 3-byte palette entries) or an info header
// of 40, 108 or 124 bytes (the same depths; uncompressed, bit fields at 16 and 32 bits, run
// lengths at 8 and 4); bottom-up or top-down. head holds the file's first headSize bytes (all
// of them, or at least kBmpHeadBytes). Any other header, a width, height, plane count or depth
// the loader refuses and a picture above 2^26 pixels give false.
bool ReadBmpHeader(const uint8_t *head, size_t headSize, BmpHeader &header);

// Where the stored row storedRow (0 first in the file) starts, and which picture row it is
// counted from the top.
uint64_t StoredRowOffset(const BmpHeader &header, int storedRow);
int PictureRow(const BmpHeader &header, int storedRow);

// One stored row of header.rowBytes bytes as width pixels 0x00RRGGBB.
void DecodeBmpRow(const BmpHeader &header, const uint8_t *row, uint32_t *out);

// A palette entry, black past the palette's end.
uint32_t PaletteColor(const BmpHeader &header, uint32_t index);

}  // namespace standin::image
