/*
 * Builds the table of bitmap files, each paired with the picture it must show or with an empty
 * picture where loading must fail. Small helpers return byte vectors for headers, palettes and
 * pixel rows, which are joined with + and wrapped by File; matching helpers write the expected
 * pictures in the same digit or colour notation. Files store their rows bottom first unless the
 * height is negative, while pictures list them top first. Each group of cases comes from its own
 * function, and Kinds joins the groups once into a list that callers share.
 */
#include "BmpKinds.h"

#include <initializer_list>
#include <optional>

#include "BmpFiles.h"

namespace bmpkinds {

namespace {

using Bytes = std::vector<uint8_t>;

// The left side is taken by value, so neither operand changes and b = b + row is fine.
Bytes operator+(Bytes a, const Bytes &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each value gives two bytes, low byte first, and bits above 16 are dropped: 0x7C00 becomes 00 7C.
Bytes U16s(std::initializer_list<uint32_t> values) {
  Bytes b;
  for (uint32_t v : values) b.insert(b.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
  return b;
}

// The low half goes first, so 0x11223344 becomes 44 33 22 11.
Bytes U32s(std::initializer_list<uint32_t> values) {
  Bytes b;
  for (uint32_t v : values) b = b + U16s({v & 0xFFFF, v >> 16});
  return b;
}

// Rows in a file end on a 4-byte boundary: 15 bytes grow to 16, while 16 or none stay as they are.
Bytes Padded(Bytes row) {
  row.resize((row.size() + 3) / 4 * 4, 0);
  return row;
}

// The 12-byte header has 16-bit dimensions and no fields for compression or colour count. Its
// palette entries take 3 bytes, hence Palette(n, 3) beside it.
Bytes Core(uint32_t width, uint32_t height, uint32_t bitCount, uint32_t planes = 1) {
  return U32s({12}) + U16s({width, height, planes, bitCount});
}

// An info header of size bytes: the 40-byte fields, then zeros (or cut short).
Bytes Info(uint32_t size, int32_t width, int32_t height, uint32_t bitCount, uint32_t compression = BI_RGB,
           uint32_t sizeImage = 0, uint32_t colours = 0, uint32_t planes = 1) {
  // These fields make exactly 40 bytes. A negative height is stored in two's complement, which
  // marks a top-down file.
  Bytes b = U32s({40, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) + U16s({planes, bitCount}) +
            U32s({compression, sizeImage, 2835, 2835, colours, 0});
  // Only the low byte of the size field is replaced, so size must be from 1 to 255. With 16 the
  // header ends right after the bit count; with 108 it gains 68 zero bytes.
  b[0] = static_cast<uint8_t>(size);
  b.resize(size, 0);
  return b;
}

// A later header: header's bytes with its size field saying size, then zeros up to it.
Bytes Resized(Bytes header, uint32_t size) {
  // Unlike Info, this keeps what was appended to the header. Masks added after 40 bytes thus end
  // up inside the longer header, at the place where it holds its own.
  for (int i = 0; i < 4; ++i) header[static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
  header.resize(size, 0);
  return header;
}

// Entry k is red k, green 0xA0, blue 0x50, stored blue first.
Bytes Palette(int count, int entryBytes = 4) {
  // Red is a single byte, so entry 256 of a 257-entry palette repeats entry 0. PaletteColour must
  // give the same colours, or the expected pictures no longer match.
  Bytes b;
  for (int k = 0; k < count; ++k) {
    b.insert(b.end(), {0x50, 0xA0, static_cast<uint8_t>(k)});
    if (entryBytes == 4) b.push_back(0);
  }
  return b;
}

// The file header, then the tables (headers, masks, palette) and the pixels; the pixels'
// offset is where they follow the tables unless given.
Bytes File(const Bytes &tables, const Bytes &pixels, std::optional<uint32_t> offBits = {}) {
  // The size is that of the whole file. Cutting the result afterwards leaves both this field and
  // the pixel offset as they were, which is what the cut cases need.
  const uint32_t size = static_cast<uint32_t>(14 + tables.size() + pixels.size());
  // The offset is optional because zero is a case of its own: it is written as given, not replaced
  // by the computed one.
  return Bytes{'B', 'M'} + U32s({size, 0, offBits.value_or(static_cast<uint32_t>(14 + tables.size()))}) +
         tables + pixels;
}

// Meant for sizes below the current one; a larger size would add zeros instead.
Bytes Cut(Bytes b, size_t size) {
  b.resize(size);
  return b;
}

// Rows of palette indices, one hexadecimal digit a pixel, top row first; stored bottom first.
Bytes IndexRows(int bitCount, std::initializer_list<const char *> rows) {
  std::vector<Bytes> stored;
  for (const char *text : rows) {
    const std::string row = text;
    // Rounded up to whole bytes: 5 pixels at 4 bits are 20 bits, so 3 bytes, which padding makes
    // 4.
    Bytes packed((row.size() * static_cast<size_t>(bitCount) + 7) / 8, 0);
    for (size_t x = 0; x < row.size(); ++x) {
      // The digit must fit in bitCount bits, so 1-bit rows may use only 0 and 1; a larger digit
      // would spill into the neighbouring pixel.
      const int index = std::stoi(std::string(1, row[x]), nullptr, 16);
      const size_t bit = x * static_cast<size_t>(bitCount);
      // The leftmost pixel takes the highest bits: at 4 bits pixel 1 starts at bit 4 and is
      // shifted by 0. The depth must divide 8 so that no pixel crosses a byte.
      packed[bit / 8] |= static_cast<uint8_t>(index << (8 - bitCount - static_cast<int>(bit % 8)));
    }
    // Inserting at the front turns the top-first text into bottom-first storage.
    stored.insert(stored.begin(), Padded(packed));
  }
  Bytes b;
  for (const Bytes &row : stored) b = b + row;
  return b;
}

// Colour (x, y) of the 24-bit pictures, y counted from the top.
COLORREF Rgb24(int x, int y) { return RGB((x + y) * 20, y * 70 + 5, x * 40 + 15); }

// Writes the colours of Rgb24 bottom row first and blue first. A 5x3 picture takes 3 x 16 = 48
// bytes, the last byte of each row being padding.
Bytes Rgb24Rows(int width, int height) {
  Bytes b;
  for (int y = height - 1; y >= 0; --y) {
    Bytes row;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = Rgb24(x, y);
      row.insert(row.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    }
    b = b + Padded(row);
  }
  return b;
}

// Takes its colours from the same function as Rgb24Rows, but top row first, so file and
// expectation cannot drift apart.
Picture Rgb24Picture(int width, int height) {
  Picture p{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) p.pixels.push_back(Rgb24(x, y));
  }
  return p;
}

// One row of 16- or 32-bit pixels, repeated for each of height rows.
Bytes WordRows(std::initializer_list<uint32_t> pixels, int height = 1) {
  // Each row is padded on its own: five 16-bit pixels are 10 bytes and take 12. Equal rows make
  // the storage order irrelevant.
  Bytes b;
  for (int y = 0; y < height; ++y) b = b + Padded(U16s(pixels));
  return b;
}
Bytes DwordRows(std::initializer_list<uint32_t> pixels) { return U32s(pixels); }

// The test reads a width of zero as a load that must return null.
Picture Refused() { return Picture{}; }

// Palette indices as IndexRows writes them; '-' is black (an index past the palette).
Picture Indexed(std::initializer_list<const char *> rows) {
  Picture p;
  for (const char *text : rows) {
    const std::string row = text;
    // The last row sets the width, so all rows must have the same length.
    p.width = static_cast<int>(row.size());
    ++p.height;
    for (char c : row) p.pixels.push_back(c == '-' ? RGB(0, 0, 0) : PaletteColour(std::stoi(std::string(1, c), nullptr, 16)));
  }
  return p;
}

// Colours as 0xRRGGBB, top row first.
Picture Colours(int width, std::initializer_list<uint32_t> rgb) {
  // The height follows from the count, which must be a multiple of width: 15 colours at width 5
  // make 3 rows.
  Picture p{width, static_cast<int>(rgb.size()) / width, {}};
  // COLORREF keeps red in its lowest byte, so a 0xRRGGBB value has to be taken apart rather than
  // stored directly.
  for (uint32_t v : rgb) p.pixels.push_back(RGB(v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF));
  return p;
}

// Without colours the header says 0 and a full palette follows; otherwise exactly that many
// entries are written. The stated image size is the stream's length unless given, so a case can
// claim 4 bytes, none, or more than the file has.
Bytes Rle(uint32_t compression, int bitCount, int width, int height, const Bytes &stream, uint32_t colours = 0,
          std::optional<uint32_t> sizeImage = {}) {
  const uint32_t stated = sizeImage.value_or(static_cast<uint32_t>(stream.size()));
  return File(Info(40, width, height, static_cast<uint32_t>(bitCount), compression, stated, colours) +
                  Palette(colours ? static_cast<int>(colours) : 1 << bitCount),
              stream);
}
Bytes Rle8(const Bytes &stream, uint32_t colours = 0, std::optional<uint32_t> sizeImage = {}) {
  return Rle(BI_RLE8, 8, 5, 3, stream, colours, sizeImage);
}
Bytes Rle4(const Bytes &stream, uint32_t colours = 0) { return Rle(BI_RLE4, 4, 5, 3, stream, colours); }

// These texts fill wineDiffers. The test then passes them on as a known difference under Wine, for
// the pixels only; the size is still checked without it.
constexpr const char *kCorePalette = "Wine shows palette entries 1 and 2 of a core header in other colours";
constexpr const char *kTopDown = "Wine leaves the pixels of a top-down file at zero";

// The pictures and byte strings here are built during static initialisation and read by the
// functions below. Kinds must therefore not be called from another source file's static
// initialiser, which might run first.
const Picture kIndexGrid = Indexed({"01234", "45678", "89abc"});
// Zero pixels in a palette file show entry 0, which is (0, 0xA0, 0x50) and not black. The black
// picture below is for zero pixels without a palette.
const Picture kBlank5x3 = Indexed({"00000", "00000", "00000"});
const Picture kBlack5x3 = Colours(5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// 16-bit pixels: red, green, blue, white, and the lowest level of each channel.
const Bytes k565Row = WordRows({0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0841});
// Twelve bytes in the order red, green, blue, to follow a 40-byte header or to be taken into a
// longer one by Resized.
const Bytes k565Masks = U32s({0xF800, 0x07E0, 0x001F});

// With a 12-byte header the tables start at byte 14 and, without a palette, the pixels at 26. The
// cut 24-bit file loses 4 of its 74 bytes: one of padding and the last pixel stored. As the top
// row is stored last, only the top right pixel turns black.
std::vector<Kind> CoreKinds() {
  const Bytes grid8 = IndexRows(8, {"01234", "45678", "89abc"});
  // At 16 bits the pixels are read as 5 bits a channel: 0x0421 is level 1 in each, shown as 0x08.
  // An offset of zero must show the same picture as the right offset.
  return {
      {"core_1bit", File(Core(5, 3, 1) + Palette(2, 3), IndexRows(1, {"01010", "10101", "01010"})),
       Indexed({"01010", "10101", "01010"}), kCorePalette},
      {"core_4bit", File(Core(5, 3, 4) + Palette(16, 3), IndexRows(4, {"01234", "45678", "89abc"})), kIndexGrid,
       kCorePalette},
      {"core_8bit", File(Core(5, 3, 8) + Palette(256, 3), grid8), kIndexGrid, kCorePalette},
      {"core_8bit_offset_zero", File(Core(5, 3, 8) + Palette(256, 3), grid8, 0), kIndexGrid, kCorePalette},
      {"core_16bit", File(Core(5, 1, 16), WordRows({0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0421})),
       Colours(5, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x080808})},
      {"core_24bit", File(Core(5, 3, 24), Rgb24Rows(5, 3)), Rgb24Picture(5, 3)},
      {"core_24bit_last_row_cut", Cut(File(Core(5, 3, 24), Rgb24Rows(5, 3)), 26 + 48 - 4),
       Colours(5, {0x00050F, 0x140537, 0x28055F, 0x3C0587, 0, 0x144B0F, 0x284B37, 0x3C4B5F, 0x504B87, 0x644BAF,
                   0x28910F, 0x3C9137, 0x50915F, 0x649187, 0x7891AF})},
      {"core_no_planes", File(Core(5, 3, 8, 0) + Palette(256, 3), grid8), Refused()},
      {"core_three_planes", File(Core(5, 3, 8, 3) + Palette(256, 3), grid8), Refused()},
      {"core_2bit", File(Core(8, 1, 2) + Palette(4, 3), Padded({0x1B, 0x1B})), Refused()},
      {"core_zero_width", File(Core(0, 3, 8) + Palette(256, 3), grid8), Refused()},
      {"core_zero_height", File(Core(5, 0, 8) + Palette(256, 3), grid8), Refused()},
  };
}

// Header sizes 108 and 124 load, while 16, 52, 56, 64 and 125 must be refused, even where the
// fields they hold are otherwise usable.
std::vector<Kind> HeaderKinds() {
  const Bytes grid8 = IndexRows(8, {"01234", "45678", "89abc"});
  const Bytes rgb = Rgb24Rows(5, 3);
  // A refusal differs from a bitmap of zero pixels, which still loads at its full size. Such a
  // bitmap is black at 24 and 32 bits, but shows palette entry 0 at 8 bits, hence kBlack5x3 for
  // one and kBlank5x3 for the other.
  return {
      {"header_108_8bit", File(Info(108, 5, 3, 8) + Palette(256), grid8), kIndexGrid},
      {"header_124_24bit", File(Info(124, 5, 3, 24), rgb), Rgb24Picture(5, 3)},
      {"header_16", File(Info(16, 5, 3, 8) + Palette(256), grid8), Refused()},
      {"header_52", File(Info(52, 5, 3, 24), rgb), Refused()},
      {"header_56", File(Info(56, 5, 3, 24), rgb), Refused()},
      {"header_64", File(Info(64, 5, 3, 8) + Palette(256), grid8), Refused()},
      {"header_125", File(Info(125, 5, 3, 24), rgb), Refused()},
      {"empty", {}, Refused()},
      {"not_bm", Bytes{'X', 'Y'} + Cut(File(Info(40, 5, 3, 24), rgb), 50), Refused()},
      {"file_header_only", Cut(File(Info(40, 5, 3, 24), rgb), 14), Refused()},
      {"zero_width", File(Info(40, 0, 3, 24), rgb), Refused()},
      {"negative_width", File(Info(40, -5, 3, 24), rgb), Refused()},
      {"zero_height", File(Info(40, 5, 0, 24), rgb), Refused()},
      {"no_planes", File(Info(40, 5, 3, 24, BI_RGB, 0, 0, 0), rgb), Refused()},
      {"two_planes", File(Info(40, 5, 3, 24, BI_RGB, 0, 0, 2), rgb), Refused()},
      {"depth_0", File(Info(40, 5, 3, 0), rgb), Refused()},
      {"depth_2", File(Info(40, 8, 3, 2) + Palette(4), rgb), Refused()},
      // Compressions not decoded at that depth give a bitmap of zero pixels.
      {"jpeg", File(Info(40, 5, 3, 24, 4), rgb), kBlack5x3},
      {"png_8bit", File(Info(40, 5, 3, 8, 5) + Palette(256), grid8), kBlank5x3},
      {"alpha_bitfields", File(Info(40, 5, 3, 32, 6) + U32s({0xFF0000, 0xFF00, 0xFF, 0xFF000000}), rgb),
       kBlack5x3},
  };
}

// The streams are made of byte pairs: a count and a value, or a zero and an escape. 0,0 ends the
// line, 0,1 ends the picture, 0,2 moves by the next two bytes right and up, and 0,n with n of 3 or
// more copies n pixels, padded to an even number of bytes. The first line is the bottom row, so it
// matches the last string of the picture.
std::vector<Kind> RleKinds() {
  // In rle8_delta, 1,1 sets the bottom left pixel and leaves x at 1; 0,2,2,1 moves to x = 3 one
  // row up, where 1,2 sets a pixel, giving 00020. Runs are clipped at the row's end and do not
  // wrap: 8,1 fills five pixels. In the 4-bit streams a run alternates the two halves of its byte,
  // high half first, so 5,0x12 gives 12121. Indices past a short palette show black, such as 30
  // with 4 colours.
  return {
      {"rle8_runs", Rle8({5, 1, 0, 0, 2, 2, 3, 3, 0, 0, 5, 7, 0, 1}), Indexed({"77777", "22333", "11111"})},
      {"rle8_absolute", Rle8({0, 5, 9, 8, 7, 6, 5, 0, 0, 0, 0, 3, 1, 2, 3, 0, 2, 4, 0, 0, 5, 6, 0, 1}),
       Indexed({"66666", "12344", "98765"})},
      {"rle8_odd_absolute_padded", Rle8({0, 3, 4, 5, 6, 0, 2, 7, 0, 0, 5, 2, 0, 1}),
       Indexed({"00000", "22222", "45677"})},
      {"rle8_short_lines", Rle8({2, 1, 0, 0, 1, 2, 0, 0, 0, 1}), Indexed({"00000", "20000", "11000"})},
      {"rle8_delta", Rle8({1, 1, 0, 2, 2, 1, 1, 2, 0, 0, 5, 3, 0, 1}), Indexed({"33333", "00020", "10000"})},
      {"rle8_delta_past_the_right", Rle8({1, 1, 0, 2, 9, 0, 1, 2, 0, 0, 5, 3, 0, 1}),
       Indexed({"00000", "33333", "10000"})},
      {"rle8_delta_past_the_top", Rle8({1, 1, 0, 2, 0, 9, 1, 2, 0, 1}), Indexed({"00000", "00000", "10000"})},
      {"rle8_runs_past_the_row", Rle8({8, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1}), Indexed({"33333", "22222", "11111"})},
      {"rle8_runs_never_wrap", Rle8({8, 1, 7, 2, 0, 1}), Indexed({"00000", "00000", "11111"})},
      {"rle8_absolute_past_the_row", Rle8({0, 7, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 5, 2, 0, 1}),
       Indexed({"00000", "22222", "12345"})},
      {"rle8_more_lines_than_rows", Rle8({5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 0, 5, 4, 0, 0, 5, 5, 0, 1}),
       Indexed({"33333", "22222", "11111"})},
      // Pixels set after the last end of line, delta or end of picture are dropped.
      {"rle8_no_end_of_picture", Rle8({5, 1, 0, 0, 5, 2, 0, 0, 5, 3}), Indexed({"00000", "22222", "11111"})},
      {"rle8_no_escape", Rle8({5, 1, 5, 2, 5, 3}), kBlank5x3},
      {"rle8_cut_after_an_escape_byte", Rle8({5, 1, 0}), kBlank5x3},
      {"rle8_cut_in_a_delta", Rle8({5, 1, 0, 2, 1}), Indexed({"00000", "00000", "11111"})},
      {"rle8_cut_in_an_absolute_run", Rle8({5, 1, 0, 0, 0, 5, 1, 2}), Indexed({"00000", "00000", "11111"})},
      {"rle8_stated_size_shorter", Rle8({5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1}, 0, 4),
       Indexed({"00000", "00000", "11111"})},
      {"rle8_no_stated_size", Rle8({5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1}, 0, 0), kBlank5x3},
      // Past the file's end the stream reads as zeros: ends of line.
      {"rle8_stated_size_past_the_file", Rle(BI_RLE8, 8, 8, 2, {2, 1, 0, 0, 2, 7}, 0, 100),
       Indexed({"77000000", "11000000"})},
      {"rle8_short_palette", Rle8({5, 1, 0, 0, 5, 2, 0, 0, 5, 30, 0, 1}, 4), Indexed({"-----", "22222", "11111"})},
      {"rle8_257_colours", Rle(BI_RLE8, 8, 4, 1, {2, 1, 2, 255, 0, 1}, 257),
       Colours(4, {0x01A050, 0x01A050, 0xFFA050, 0xFFA050})},
      {"rle8_top_down", Rle(BI_RLE8, 8, 5, -3, {5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1}), kBlank5x3},
      {"rle8_at_4_bits", Rle(BI_RLE8, 4, 5, 3, {5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1}), kBlank5x3},
      {"rle4_runs", Rle4({5, 0x12, 0, 0, 4, 0x34, 0, 0, 5, 0x56, 0, 1}), Indexed({"56565", "34340", "12121"})},
      {"rle4_absolute", Rle4({0, 5, 0x9A, 0xBC, 0xD0, 0, 0, 0, 0, 3, 0x12, 0x30, 2, 0x44, 0, 0, 5, 0x77, 0, 1}),
       Indexed({"77777", "12344", "9abcd"})},
      {"rle4_runs_start_high", Rle(BI_RLE4, 4, 8, 1, {3, 0x12, 4, 0x34, 0, 1}), Indexed({"12134340"})},
      {"rle4_delta", Rle4({1, 0x11, 0, 2, 2, 1, 1, 0x22, 0, 0, 5, 0x33, 0, 1}), Indexed({"33333", "00020", "10000"})},
      {"rle4_runs_past_the_row", Rle4({9, 0x12, 0, 0, 5, 0x34, 0, 1}), Indexed({"00000", "34343", "12121"})},
      {"rle4_absolute_past_the_row", Rle4({0, 7, 0x12, 0x34, 0x56, 0x70, 0, 0, 5, 0x22, 0, 1}),
       Indexed({"00000", "22222", "12345"})},
      {"rle4_no_end_of_picture", Rle4({5, 0x12, 0, 0, 5, 0x34}), Indexed({"00000", "00000", "12121"})},
      {"rle4_short_palette", Rle4({5, 0x12, 0, 0, 5, 0x9F, 0, 1}, 3), Indexed({"00000", "-----", "12121"})},
      {"rle4_top_down", Rle(BI_RLE4, 4, 5, -3, {5, 0x12, 0, 0, 5, 0x34, 0, 1}), kBlank5x3},
  };
}

// Masks count only where the header's size says they are. After a 40-byte header they follow it;
// in a 108-byte one they lie inside, so masks appended behind Info(108, ...) are not used and the
// picture is black. Without BI_BITFIELDS masks inside a longer header are ignored: 0xF800 read as
// 5-5-5 is red level 30, shown as 0xF7.
std::vector<Kind> BitfieldKinds() {
  const Bytes rgb = Rgb24Rows(5, 3);
  const Picture primaries = Colours(5, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x080808});
  // A 5-bit level v shows as v << 3 | v >> 2, so 5 gives 0x29. In the 565 levels, 0x0821 has green
  // 1 of 63, which drops to 0 and leaves 0x080008. At 32 bits a wider channel keeps its top eight
  // bits: red 0x112 of ten bits gives 0x44. A 3-bit one is repeated just once, so its highest
  // level is 0xFC and not 0xFF. A one-bit mask in a 16-bit file shows as 0xC6, which is level 24.
  return {
      {"bitfields_565", File(Info(40, 5, 1, 16, BI_BITFIELDS) + k565Masks, k565Row), primaries},
      {"bitfields_565_in_v4_header", File(Resized(Info(40, 5, 1, 16, BI_BITFIELDS) + k565Masks, 108), k565Row),
       primaries},
      // A 16-bit bitmap keeps 5 bits a channel, so green loses its sixth.
      {"bitfields_565_levels",
       File(Info(40, 8, 1, 16, BI_BITFIELDS) + k565Masks,
            WordRows({0x0821, 0x1042, 0x1863, 0x28A5, 0x8C31, 0xEFBD, 0xF7DE, 0xFFFF})),
       Colours(8, {0x080008, 0x100810, 0x180818, 0x291029, 0x8C848C, 0xEFF7EF, 0xF7FFF7, 0xFFFFFF})},
      {"rgb555_levels", File(Info(40, 8, 1, 16), WordRows({0x0421, 0x0842, 0x0C63, 0x14A5, 0x4631, 0x77BD, 0x7BDE,
                                                           0x7FFF})),
       Colours(8, {0x080808, 0x101010, 0x181818, 0x292929, 0x8C8C8C, 0xEFEFEF, 0xF7F7F7, 0xFFFFFF})},
      {"bitfields_444", File(Info(40, 5, 1, 16, BI_BITFIELDS) + U32s({0x0F00, 0x00F0, 0x000F}), k565Row),
       Colours(5, {0x8C0000, 0x73EF00, 0x0010FF, 0xFFFFFF, 0x8C4210})},
      {"bitfields_mask_with_a_gap", File(Info(40, 5, 1, 16, BI_BITFIELDS) + U32s({0xF0F0, 0x0F00, 0x000F}), k565Row),
       Colours(5, {0x008C00, 0xEF7300, 0x1000FF, 0xFFFFFF, 0x428C10})},
      {"bitfields_overlapping", File(Info(40, 5, 1, 16, BI_BITFIELDS) + U32s({0xFF00, 0x0FF0, 0x00FF}), k565Row),
       Colours(5, {0xFF8400, 0x007BE7, 0x000018, 0xFFFFFF, 0x088442})},
      {"bitfields_one_bit_masks", File(Info(40, 4, 1, 16, BI_BITFIELDS) + U32s({4, 2, 1}), WordRows({7, 4, 2, 1})),
       Colours(4, {0xC6C6C6, 0xC60000, 0x00C600, 0x0000C6})},
      {"bitfields_zero_masks", File(Info(40, 5, 1, 16, BI_BITFIELDS) + U32s({0, 0, 0}), k565Row),
       Colours(5, {0, 0, 0, 0, 0})},
      {"bitfields_masks_cut", Cut(File(Info(40, 5, 1, 16, BI_BITFIELDS) + k565Masks, k565Row), 60),
       Colours(5, {0, 0, 0, 0, 0})},
      {"bitfields_v4_zero_masks", File(Info(108, 5, 1, 16, BI_BITFIELDS) + k565Masks, k565Row),
       Colours(5, {0, 0, 0, 0, 0})},
      {"rgb16_ignores_v4_masks", File(Resized(Info(40, 5, 1, 16) + k565Masks, 108), k565Row),
       Colours(5, {0xF70000, 0x08FF00, 0x0000FF, 0xFFFFFF, 0x101008})},
      {"bitfields_32_ten_bits",
       File(Info(40, 5, 1, 32, BI_BITFIELDS) + U32s({0x3FF00000, 0xFFC00, 0x3FF}),
            DwordRows({0x11223344, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFFFFFFFF})),
       Colours(5, {0x4423D1, 0x03F000, 0x000FC0, 0x00003F, 0xFFFFFF})},
      {"bitfields_32_three_bits",
       File(Info(40, 4, 1, 32, BI_BITFIELDS) + U32s({0x1C0, 0x38, 0x7}), DwordRows({0x1FF, 0x49, 0x92, 0x124})),
       Colours(4, {0xFCFCFC, 0x242424, 0x484848, 0x909090})},
      {"bitfields_32_top_bytes",
       File(Info(40, 3, 1, 32, BI_BITFIELDS) + U32s({0xFF000000, 0xFF0000, 0xFF00}),
            DwordRows({0x11223344, 0x00FF0000, 0xFFFFFFFF})),
       Colours(3, {0x112233, 0x00FF00, 0xFFFFFF})},
      {"rgb32_ignores_v5_masks",
       File(Resized(Info(40, 2, 1, 32) + U32s({0xFF, 0xFF00, 0xFF0000}), 124), DwordRows({0x112233, 0xFF0000})),
       Colours(2, {0x112233, 0xFF0000})},
      {"bitfields_at_24_bits", File(Info(40, 5, 3, 24, BI_BITFIELDS) + U32s({0xFF0000, 0xFF00, 0xFF}), rgb),
       kBlack5x3},
      {"bitfields_at_8_bits", File(Info(40, 5, 3, 8, BI_BITFIELDS) + Palette(256), IndexRows(8, {"01234", "45678",
                                                                                                  "89abc"})),
       kBlank5x3},
  };
}

// Indices at or past the stated colour count show black, even when the depth allows them: with 9
// colours, 8 is the last that shows. Counts above 256 act as 256.
std::vector<Kind> PaletteKinds() {
  const Bytes grid8 = IndexRows(8, {"01234", "45678", "89abc"});
  // With 257 colours and offset zero the pixels are read from 14 + 40 + 1024 = 1078, where entry
  // 256 lies. Its bytes 50 A0 00 00 become the first four pixels of the bottom row and push
  // everything else along by four. The cut palette ends after 125 entries, so no pixel is left and
  // entry 0 fills the picture.
  return {
      {"palette_257_colours", File(Info(40, 5, 3, 8, BI_RGB, 0, 257) + Palette(257), grid8), kIndexGrid},
      // The pixels are taken to follow 256 entries.
      {"palette_257_colours_offset_zero", File(Info(40, 5, 3, 8, BI_RGB, 0, 257) + Palette(257), grid8, 0),
       Colours(5, {0x08A050, 0x00A050, 0x00A050, 0x00A050, 0x00A050, 0x0CA050, 0x00A050, 0x00A050, 0x00A050,
                   0x04A050, 0x50A050, 0xA0A050, 0x00A050, 0x00A050, 0x08A050})},
      {"palette_count_huge", File(Info(40, 5, 3, 8, BI_RGB, 0, 0x40000000) + Palette(256), grid8), kIndexGrid},
      {"palette_of_9_at_8_bits", File(Info(40, 5, 3, 8, BI_RGB, 0, 9) + Palette(9), grid8),
       Indexed({"01234", "45678", "8----"})},
      {"palette_of_9_offset_zero", File(Info(40, 5, 3, 8, BI_RGB, 0, 9) + Palette(9), grid8, 0),
       Indexed({"01234", "45678", "8----"})},
      {"palette_of_3_at_4_bits", File(Info(40, 5, 3, 4, BI_RGB, 0, 3) + Palette(3), IndexRows(4, {"01234", "45678",
                                                                                                   "89abc"})),
       Indexed({"012--", "-----", "-----"})},
      {"palette_of_1_at_1_bit", File(Info(40, 5, 3, 1, BI_RGB, 0, 1) + Palette(1), IndexRows(1, {"01010", "10101",
                                                                                                  "01010"})),
       Indexed({"0-0-0", "-0-0-", "0-0-0"})},
      {"palette_cut", Cut(File(Info(40, 5, 3, 8) + Palette(256), grid8), 54 + 500), kBlank5x3},
  };
}

std::vector<Kind> OffsetAndLengthKinds() {
  const Bytes rgb = Rgb24Rows(5, 3);
  const Bytes grid8 = IndexRows(8, {"01234", "45678", "89abc"});
  // 14 + 40 + 48 = 102 bytes, with the top row in the last 16. Cutting 10 leaves 6 bytes of that
  // row, its first two pixels.
  const Bytes whole = File(Info(40, 5, 3, 24), rgb);
  // Offset 70 points at palette entry 4, so its bytes 50 A0 04 00 are read as indices and the
  // bottom row shows --40-. Offset 53 is one byte early: each pixel takes its blue from the byte
  // before, and the first becomes 0x910F00. A file cut at 28 ends just before the bit count and is
  // refused; two bytes more keep the depth, and it loads as black.
  return {
      {"offset_zero", File(Info(40, 5, 3, 8) + Palette(256), grid8, 0), kIndexGrid},
      {"offset_names_the_info_header", File(Info(40, 5, 3, 8) + Palette(256), grid8, 14), kIndexGrid},
      {"offset_zero_after_colours_used", File(Info(40, 5, 3, 24, BI_RGB, 0, 4) + Palette(4), rgb, 0),
       Rgb24Picture(5, 3)},
      {"offset_with_a_gap", File(Info(40, 5, 3, 24) + Bytes(8, 0x77), rgb), Rgb24Picture(5, 3)},
      {"offset_into_the_palette", File(Info(40, 5, 3, 8, BI_RGB, 0, 9) + Palette(9), grid8, 14 + 40 + 16),
       Indexed({"--808", "--60-", "--40-"})},
      {"offset_into_the_headers", File(Info(40, 5, 3, 24), rgb, 53),
       Colours(5, {0x050F00, 0x053700, 0x055F14, 0x058728, 0x05AF3C, 0x4B0F00, 0x4B3714, 0x4B5F28, 0x4B873C,
                   0x4BAF50, 0x910F00, 0x913728, 0x915F3C, 0x918750, 0x91AF64})},
      {"offset_past_the_end", File(Info(40, 5, 3, 24), rgb, 1000), kBlack5x3},
      // Bytes the file lacks read as zeros.
      {"cut_in_the_last_pixel", Cut(whole, whole.size() - 4),
       Colours(5, {0x00050F, 0x140537, 0x28055F, 0x3C0587, 0, 0x144B0F, 0x284B37, 0x3C4B5F, 0x504B87, 0x644BAF,
                   0x28910F, 0x3C9137, 0x50915F, 0x649187, 0x7891AF})},
      {"cut_in_a_row", Cut(whole, whole.size() - 10),
       Colours(5, {0x00050F, 0x140537, 0, 0, 0, 0x144B0F, 0x284B37, 0x3C4B5F, 0x504B87, 0x644BAF, 0x28910F,
                   0x3C9137, 0x50915F, 0x649187, 0x7891AF})},
      {"cut_before_the_last_row", Cut(whole, whole.size() - 16),
       Colours(5, {0, 0, 0, 0, 0, 0x144B0F, 0x284B37, 0x3C4B5F, 0x504B87, 0x644BAF, 0x28910F, 0x3C9137, 0x50915F,
                   0x649187, 0x7891AF})},
      {"cut_before_the_pixels", Cut(whole, 54), kBlack5x3},
      {"cut_in_the_info_header", Cut(whole, 30), kBlack5x3},
      {"cut_before_the_depth", Cut(whole, 28), Refused()},
      {"cut_in_the_8bit_rows", Cut(File(Info(40, 5, 3, 8) + Palette(256), grid8), 14 + 40 + 1024 + 16),
       Indexed({"00000", "45678", "89abc"})},
  };
}

// The usual layouts with their pictures, bottom-up and top-down.
std::vector<Kind> LayoutKinds() {
  std::vector<Kind> kinds;
  // Expected counts y from the top for both row orders, so the same loop serves both tables; only
  // the row count needs the sign removed. The second argument is null where no difference is
  // known.
  auto add = [&kinds](const bmpfiles::Layout &layout, const char *wineDiffers) {
    const int rows = layout.height < 0 ? -layout.height : layout.height;
    Picture p{layout.width, rows, {}};
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < layout.width; ++x) p.pixels.push_back(bmpfiles::Expected(layout, x, y));
    }
    kinds.push_back(Kind{layout.name, bmpfiles::Build(layout), p, wineDiffers});
  };
  for (const bmpfiles::Layout &layout : bmpfiles::GoodLayouts()) add(layout, nullptr);
  for (const bmpfiles::Layout &layout : bmpfiles::TopDownLayouts()) add(layout, kTopDown);
  return kinds;
}

}  // namespace

// The colour Palette stores for entry k, for k from 0 to 255.
COLORREF PaletteColour(int k) { return RGB(k, 0xA0, 0x50); }

// The list is built on the first call and lives until the program ends, so the reference and its
// elements stay valid.
const std::vector<Kind> &Kinds() {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> all;
    // A new group needs the same signature as the others, or the type of part cannot be deduced.
    // Names must be unique across all groups: they name the tests, and the seed writer makes a
    // file from each, where a duplicate would overwrite the earlier one.
    for (auto part : {CoreKinds, HeaderKinds, RleKinds, BitfieldKinds, PaletteKinds, OffsetAndLengthKinds,
                      LayoutKinds}) {
      std::vector<Kind> some = part();
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  }();
  return kinds;
}

}  // namespace bmpkinds
