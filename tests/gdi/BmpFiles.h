// .bmp files made in memory: well-formed ones of every supported layout, and broken ones.
#pragma once
#include <windows.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TempPath.h"

namespace bmpfiles {

// One row of the tables below and all that Build needs to write a file. The defaults let a row
// stop after bitCount when it has a 40-byte header, no compression and a full palette.
struct Layout {
  const char *name;
  int width;
  int height;  // as stored: negative for top-down
  int bitCount;
  uint32_t compression = BI_RGB;
  uint32_t headerSize = 40;
  // Zero stands for the full palette of 1 << bitCount entries. Another value must not exceed that,
  // or indices would no longer fit their pixels.
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue with BI_BITFIELDS
};

// Stores the low 16 bits, low byte first. Neither this nor Put32 grows the vector, so it must
// already reach past the field.
inline void Put16(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v), b[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Above 8 bits there is no palette, whatever colorsUsed says. A 4-bit layout gives 16 entries, or
// 6 when colorsUsed is 6.
inline int PaletteSize(const Layout &s) { return s.bitCount > 8 ? 0 : s.colorsUsed ? s.colorsUsed : 1 << s.bitCount; }
// The odd multipliers keep all 256 entries distinct, so a wrong index shows as a wrong colour:
// entry 7 is (3, 125, 115). Entry 0 is black.
inline COLORREF PaletteEntry(int k) { return RGB(k * 37 % 256, k * 91 % 256, k * 53 % 256); }

// The colour each layout is written to show at (x, y), counted from the top.
inline COLORREF Expected(const Layout &s, int x, int y) {
  // Build computes the same index when it packs the pixels, so the two formulas must change
  // together. With 6 colours, (4, 2) gives 34 % 6 = 4.
  if (s.bitCount <= 8) return PaletteEntry((x * 7 + y * 3) % PaletteSize(s));
  if (s.bitCount == 16) {  // channels at their extremes, so that any scaling is exact
    // Each bit of k switches one channel: (3, 1) gives 5, red and blue. A 5x3 picture meets all
    // eight combinations.
    const int k = (x + 2 * y) % 8;
    return RGB(k & 1 ? 255 : 0, k & 2 ? 255 : 0, k & 4 ? 255 : 0);
  }
  // The channels stay within a byte only up to x = 6 and y = 3, and RGB would wrap beyond that.
  // Larger layouts need other factors.
  return RGB(x * 40 + 15, y * 70 + 5, (x + y) * 20);
}

// A channel value of 0 or 255 placed under its mask.
inline uint32_t UnderMask(uint32_t mask, int value) { return value ? mask : 0; }

// The order is file header, info header, masks, palette, rows. The vector starts as zeros, so
// fields not written here, the rest of a longer header and the row padding stay zero.
inline std::vector<uint8_t> Build(const Layout &s) {
  const int rows = s.height < 0 ? -s.height : s.height;
  // Rows are rounded up to 4 bytes: 13 pixels at 1 bit take 4 bytes, 5 pixels at 24 bits take 16
  // instead of 15.
  const size_t stride = (static_cast<size_t>(s.width) * s.bitCount + 31) / 32 * 4;
  // Only a 40-byte header is followed by separate masks; a longer one has room for them inside.
  // The 565 pixels therefore start at 14 + 40 + 12 = 66 or at 14 + 108 = 122.
  const bool maskAfterHeader = s.compression == BI_BITFIELDS && s.headerSize == 40;
  const size_t palette = static_cast<size_t>(PaletteSize(s)) * 4;
  const size_t offBits = 14 + s.headerSize + (maskAfterHeader ? 12 : 0) + palette;
  std::vector<uint8_t> b(offBits + stride * rows, 0);
  b[0] = 'B', b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(offBits));
  Put32(b, 14, s.headerSize);
  Put32(b, 18, static_cast<uint32_t>(s.width));
  Put32(b, 22, static_cast<uint32_t>(s.height));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<uint32_t>(s.bitCount));
  Put32(b, 30, s.compression);
  Put32(b, 46, s.colorsUsed);
  uint32_t masks[3] = {s.masks[0], s.masks[1], s.masks[2]};
  // Without BI_BITFIELDS the masks only steer the pixel writing below and do not go into the file.
  if (s.compression != BI_BITFIELDS) {
    masks[0] = s.bitCount == 16 ? 0x7C00 : 0xFF0000;
    masks[1] = s.bitCount == 16 ? 0x03E0 : 0x00FF00;
    masks[2] = s.bitCount == 16 ? 0x001F : 0x0000FF;
  } else {
    // After a 40-byte header or inside a later one: at byte 54 either way.
    for (int i = 0; i < 3; ++i) Put32(b, 54 + 4 * i, masks[i]);
  }
  const size_t paletteAt = 14 + s.headerSize + (maskAfterHeader ? 12 : 0);
  for (int k = 0; k < PaletteSize(s); ++k) {
    const COLORREF c = PaletteEntry(k);
    uint8_t *entry = &b[paletteAt + 4 * k];
    // Entries are stored blue first, the reverse of COLORREF's byte order; the fourth byte stays
    // zero.
    entry[0] = GetBValue(c), entry[1] = GetGValue(c), entry[2] = GetRValue(c);
  }
  for (int y = 0; y < rows; ++y) {
    // y counts from the top. In a bottom-up file of 3 rows, y = 0 is written to the last stored
    // row.
    const size_t row = offBits + stride * static_cast<size_t>(s.height < 0 ? y : rows - 1 - y);
    for (int x = 0; x < s.width; ++x) {
      const COLORREF c = Expected(s, x, y);
      if (s.bitCount <= 8) {
        const int index = (x * 7 + y * 3) % PaletteSize(s);
        const int perByte = 8 / s.bitCount;
        // The leftmost pixel takes the highest bits: at 4 bits x = 0 is shifted by 4 and x = 1 by
        // 0. The OR relies on the zeroed buffer.
        b[row + x / perByte] |= static_cast<uint8_t>(index << (8 - s.bitCount * (x % perByte + 1)));
      } else if (s.bitCount == 24) {
        b[row + 3 * x] = GetBValue(c), b[row + 3 * x + 1] = GetGValue(c), b[row + 3 * x + 2] = GetRValue(c);
      } else if (s.bitCount == 16) {
        const uint32_t v = UnderMask(masks[0], GetRValue(c)) | UnderMask(masks[1], GetGValue(c)) |
                           UnderMask(masks[2], GetBValue(c));
        Put16(b, row + 2 * x, v);
      } else {
        // 32 bits: the masks are whole bytes, so each channel goes in as it is.
        auto place = [](uint32_t mask, uint32_t value) {
          int shift = 0;
          while (!(mask >> shift & 1)) ++shift;
          return value << shift;
        };
        Put32(b, row + 4 * x,
              place(masks[0], GetRValue(c)) | place(masks[1], GetGValue(c)) | place(masks[2], GetBValue(c)));
      }
    }
  }
  return b;
}

// Bottom-up files, the usual form.
inline const std::vector<Layout> &GoodLayouts() {
  // The names become test names and parts of file names, so they must be unique and hold only
  // letters, digits and underscores.
  static const std::vector<Layout> layouts = {
      {"mono", 13, 3, 1},
      {"nibbles", 5, 3, 4},
      {"nibbles_short_palette", 5, 3, 4, BI_RGB, 40, 6},
      {"bytes_full_palette", 5, 3, 8},
      {"bytes_short_palette", 6, 4, 8, BI_RGB, 40, 9},
      {"bytes_v5_header", 5, 3, 8, BI_RGB, 124},
      {"rgb555", 5, 3, 16},
      {"rgb565_bitfields", 5, 3, 16, BI_BITFIELDS, 40, 0, {0xF800, 0x07E0, 0x001F}},
      {"rgb565_v4_header", 5, 3, 16, BI_BITFIELDS, 108, 0, {0xF800, 0x07E0, 0x001F}},
      {"rgb24", 5, 3, 24},
      {"rgb32", 4, 3, 32},
      {"rgb32_bitfields", 4, 3, 32, BI_BITFIELDS, 40, 0, {0xFF0000, 0x00FF00, 0x0000FF}},
      {"bgr32_bitfields", 4, 3, 32, BI_BITFIELDS, 40, 0, {0x0000FF00, 0x00FF0000, 0xFF000000}},
  };
  return layouts;
}

// Top-down files (a negative height), which not every loader takes.
inline const std::vector<Layout> &TopDownLayouts() {
  static const std::vector<Layout> layouts = {
      {"mono_top_down", 13, -3, 1},
      {"bytes_top_down", 6, -4, 8, BI_RGB, 40, 9},
      {"rgb565_top_down", 5, -3, 16, BI_BITFIELDS, 40, 0, {0xF800, 0x07E0, 0x001F}},
      {"rgb24_top_down", 5, -3, 24},
      {"rgb32_top_down", 4, -3, 32, BI_BITFIELDS, 124, 0, {0xFF0000, 0x00FF00, 0x0000FF}},
  };
  return layouts;
}

struct Broken {
  const char *name;
  std::vector<uint8_t> bytes;
};

// Takes the bytes by value and returns the changed copy, so calls can be nested and the source
// stays intact for the next entry.
inline std::vector<uint8_t> With32(std::vector<uint8_t> b, size_t at, uint32_t v) {
  Put32(b, at, v);
  return b;
}
inline std::vector<uint8_t> With16(std::vector<uint8_t> b, size_t at, uint32_t v) {
  Put16(b, at, v);
  return b;
}

// Well-formed files whose pictures are beyond the stand-in's bound of 2^26 pixels.
inline std::vector<Broken> OverBoundFiles() {
  // Only header fields are overwritten below; each file keeps the 102 bytes of a 4x4 picture.
  const std::vector<uint8_t> rgb = Build(Layout{"", 4, 4, 24});
  // 16384 x 8192 is 2^27 pixels, twice the bound. The others also strain 32-bit arithmetic:
  // INT_MIN has no positive counterpart, and 100000 x 100000 or 0x40000000 x 24 bits do not fit.
  return {
      {"height_int_min", With32(rgb, 22, static_cast<uint32_t>(INT_MIN))},
      {"huge_dimensions", With32(With32(rgb, 18, 100000), 22, 100000)},
      {"width_times_bits_overflows", With32(With32(rgb, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF)},
      {"wide_single_row", With32(With32(rgb, 18, 0x40000000), 22, 1)},
      {"rle8_huge", With32(With32(With32(With16(rgb, 28, 8), 30, BI_RLE8), 18, 16384), 22, 8192)},
  };
}

// A file in the temporary directory, removed with the object.
class TempFile {
 public:
  // The stream closes when the constructor ends, so the bytes are flushed before a loader opens
  // the path.
  TempFile(const std::string &name, const std::vector<uint8_t> &bytes)
      : m_path(UniqueTempPath("orvo_gdi_" + name, ".bmp")) {
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() {
    std::error_code ec;
    // The error_code overload does not throw when removal fails, which a destructor must not do.
    std::filesystem::remove(m_path, ec);
  }
  // A copy would remove the same file a second time, or while the other object still needs it.
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;
  std::string Path() const { return m_path.string(); }

 private:
  std::filesystem::path m_path;
};

// The caller owns the bitmap and frees it with DeleteObject. With cx and cy left at zero the tests
// expect the size stored in the file.
inline HBITMAP LoadBmpFile(const std::string &path, int cx = 0, int cy = 0) {
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy, LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
}

// The file's bytes, loaded and copied onto a canvas of the bitmap's size; null when it did not
// load.
inline std::unique_ptr<Canvas> LoadOntoCanvas(const std::string &name, const std::vector<uint8_t> &bytes, int cx = 0,
                                              int cy = 0) {
  // Lives until the function returns, so the file is there during the load and is removed on the
  // null path too.
  TempFile file(name, bytes);
  HBITMAP hbm = LoadBmpFile(file.Path(), cx, cy);
  if (!hbm) return nullptr;
  BITMAP bm{};
  GetObjectA(hbm, sizeof bm, &bm);
  auto canvas = std::make_unique<Canvas>(bm.bmWidth, bm.bmHeight);
  HDC hdcBitmap = CreateCompatibleDC(canvas->Dc());
  HGDIOBJ old = SelectObject(hdcBitmap, hbm);
  BitBlt(canvas->Dc(), 0, 0, bm.bmWidth, bm.bmHeight, hdcBitmap, 0, 0, SRCCOPY);
  // The bitmap has to leave the device context before it is deleted; GDI does not delete a bitmap
  // that is still selected.
  SelectObject(hdcBitmap, old);
  DeleteDC(hdcBitmap);
  DeleteObject(hbm);
  return canvas;
}

// The file built from layout, loaded onto a canvas as above.
inline std::unique_ptr<Canvas> LoadOntoCanvas(const Layout &layout, int cx = 0, int cy = 0) {
  return LoadOntoCanvas(layout.name, Build(layout), cx, cy);
}

}  // namespace bmpfiles
