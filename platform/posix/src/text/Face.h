// A realised font: one FreeType face (shared per file) at this font's size, its GDI-style
// metrics, the synthetic styles it needs and the glyphs rendered so far.
#pragma once
#include "text/TextEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace standin::text {

struct Glyph {
  int advance;    // whole pixels, synthetic bold included
  bool rendered;  // coverage is the rendered glyph's; false while the glyph is only measured
  // The box the glyph's ink covers, its top-left pixel relative to the pen on the baseline (y
  // down); a rendered glyph's coverage fills it. Empty when the glyph draws nothing.
  int left;
  int top;
  int width;
  int height;
  std::vector<uint8_t> coverage;  // width × height, rows of width bytes
};

// A horizontal bar (underline, strike-out), relative to the cell's top.
struct Bar {
  int top;
  int thickness;
};

struct Face {
  FT_Face ftFace = nullptr;  // null when no font file could be opened: draws nothing
  FT_Size ftSize = nullptr;  // this font's size on the shared face
  FontMetrics metrics{};
  // Synthetic bold: outlines thickened on both axes by this much (26.6), advances one pixel wider.
  FT_Pos emboldenStrength = 0;
  bool bilevel = false;  // the face's grid-fitting table asks for hinted black-and-white glyphs
  // Fixed-pitch faces: a glyph whose unhinted advance (16.16 pixels) reaches doubleWidthFrom is
  // double width and advances doubleWidthAdvance, twice the single width; 0 in proportional faces.
  FT_Fixed doubleWidthFrom = 0;
  int doubleWidthAdvance = 0;
  bool oblique = false;    // synthetic italic: outlines sheared
  bool underline = false;
  bool strikeOut = false;
  Bar underlineBar{};
  Bar strikeOutBar{};
  std::unordered_map<FT_UInt, Glyph> glyphs;
  // The character map's answers so far: a look-up there costs more than drawing a small glyph.
  // Bounded by the few thousand characters code page 932 decodes to.
  std::unordered_map<char32_t, FT_UInt> glyphIndices;
};

// Sizes ftFace for lf as GDI does: a negative height is the em height, a positive one the cell
// height; bold and italic that the face lacks are synthesised. With a null ftFace, a face with
// metrics only; null when FreeType cannot size ftFace.
std::unique_ptr<Face> CreateFace(FT_Face ftFace, const LOGFONTA &lf);

}  // namespace standin::text
