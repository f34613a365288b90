#include "text/GlyphLoader.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace standin::text {
namespace {

constexpr FT_Fixed kItalicShear = 0x0366A;  // about 12 degrees, as synthetic italics lean
// A glyph larger than this draws nothing: four times the square of the largest em a face is set
// to, room for bold, italic and the freak outlines that reach far beyond their em.
constexpr int64_t kMaxCoverageBytes = 4 << 20;

// The hinted outline at the face's size, without styles, in the face's slot: hinted for
// black-and-white pixels when it is to be rendered so, as FreeType's own bilevel rendering is.
bool LoadOutline(const Face &face, FT_UInt index, bool forBilevel) {
  if (!face.ftFace || FT_Activate_Size(face.ftSize) != 0) return false;
  const FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | (forBilevel ? FT_LOAD_TARGET_MONO : 0);
  if (FT_Load_Glyph(face.ftFace, index, flags) != 0) return false;
  return face.ftFace->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// Synthetic bold and italic on the loaded outline.
void ApplyStyles(const Face &face) {
  FT_GlyphSlot slot = face.ftFace->glyph;
  if (face.emboldenStrength > 0) FT_Outline_EmboldenXY(&slot->outline, face.emboldenStrength, face.emboldenStrength);
  if (face.oblique) {
    FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
}

// The loaded glyph's advance in whole pixels: hinted, a double-width glyph of a fixed-pitch face
// exactly two single widths, one pixel more in synthetic bold.
int LoadedAdvance(const Face &face) {
  const FT_GlyphSlot slot = face.ftFace->glyph;
  int advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (face.doubleWidthAdvance > 0 && slot->linearHoriAdvance >= face.doubleWidthFrom) advance = face.doubleWidthAdvance;
  return advance + (face.emboldenStrength > 0 ? 1 : 0);
}

struct PixelBox {
  int64_t left, top, width, height;  // y down from the baseline
};

// The whole pixels an outline renders to, from its control box: known before any memory is
// spent on the bitmap, and the box the bitmap gets.
PixelBox OutlineBox(const FT_Outline &outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const int64_t left = int64_t{box.xMin} >> 6, right = (int64_t{box.xMax} + 63) >> 6;
  const int64_t bottom = int64_t{box.yMin} >> 6, top = (int64_t{box.yMax} + 63) >> 6;
  return PixelBox{left, -top, right - left, top - bottom};
}

bool FitsInt(int64_t value) { return value >= INT_MIN && value <= INT_MAX; }

}  // namespace

bool LoadStyledGlyph(const Face &face, FT_UInt index) {
  if (!LoadOutline(face, index, false)) return false;
  ApplyStyles(face);
  return true;
}

Glyph MeasureGlyph(const Face &face, FT_UInt index) {
  Glyph glyph{};
  if (!LoadStyledGlyph(face, index)) return glyph;
  glyph.advance = LoadedAdvance(face);
  const PixelBox box = OutlineBox(face.ftFace->glyph->outline);
  if (box.width > 0 && box.height > 0 && FitsInt(box.left) && FitsInt(box.top) && FitsInt(box.width) &&
      FitsInt(box.height)) {
    glyph.left = static_cast<int>(box.left);
    glyph.top = static_cast<int>(box.top);
    glyph.width = static_cast<int>(box.width);
    glyph.height = static_cast<int>(box.height);
  }
  return glyph;
}

Glyph RenderGlyph(const Face &face, FT_UInt index) {
  Glyph glyph{};
  glyph.rendered = true;
  if (!LoadStyledGlyph(face, index)) return glyph;
  // The advance is the measured one: hinting for black and white may move it.
  glyph.advance = LoadedAdvance(face);
  if (face.bilevel) {
    if (!LoadOutline(face, index, true)) return glyph;
    ApplyStyles(face);
  }
  FT_GlyphSlot slot = face.ftFace->glyph;
  const PixelBox box = OutlineBox(slot->outline);
  if (box.width * box.height > kMaxCoverageBytes) return glyph;
  if (FT_Render_Glyph(slot, face.bilevel ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap &bitmap = slot->bitmap;
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  if ((!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) || bitmap.width == 0 || bitmap.rows == 0) return glyph;
  const size_t width = bitmap.width;
  // Ink above the cell (the ascent), which bold strokes can reach, is not drawn.
  const size_t skipped = static_cast<size_t>(std::clamp<int64_t>(
      int64_t{slot->bitmap_top} - face.metrics.ascent, 0, static_cast<int64_t>(bitmap.rows)));
  const size_t rows = bitmap.rows - skipped;
  if (width * rows > static_cast<size_t>(kMaxCoverageBytes) || rows == 0) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = -(slot->bitmap_top - static_cast<int>(skipped));
  glyph.width = static_cast<int>(width);
  glyph.height = static_cast<int>(rows);
  glyph.coverage.resize(width * rows);
  const size_t pitch = static_cast<size_t>(std::abs(bitmap.pitch));
  for (size_t row = 0; row < rows; ++row) {
    // A negative pitch stores the rows bottom-up.
    const size_t bitmapRow = skipped + row;
    const uint8_t *source = bitmap.buffer + (bitmap.pitch >= 0 ? bitmapRow : bitmap.rows - 1 - bitmapRow) * pitch;
    uint8_t *coverage = &glyph.coverage[row * width];
    if (mono) {
      for (size_t col = 0; col < width; ++col) coverage[col] = (source[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0;
    } else {
      std::memcpy(coverage, source, width);
    }
  }
  return glyph;
}

}  // namespace standin::text
