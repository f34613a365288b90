// Bitmap files of every kind a loader meets, each with the picture the system's LoadImage shows
// for it (measured under Wine) or none when it refuses the file: core and info headers of every
// size, run lengths with every command, bit fields, short and long palettes, odd offsets,
// truncated files. The same files seed the fuzz target bmp (fuzz/corpus/bmp).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bmpkinds {

struct Picture {
  int width = 0;  // 0: the file is refused
  int height = 0;
  std::vector<COLORREF> pixels;  // top row first
};

struct Kind {
  std::string name;
  std::vector<uint8_t> file;
  Picture picture;
  // Why Wine shows another picture, a known difference; the picture here is the documented one.
  const char *wineDiffers = nullptr;
};

// The colour of palette entry k in every palette of the table.
COLORREF PaletteColour(int k);

const std::vector<Kind> &Kinds();

}  // namespace bmpkinds
