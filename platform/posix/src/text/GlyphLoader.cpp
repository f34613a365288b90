#include "text/GlyphLoader.h"

#include FT_OUTLINE_H

#include <climits>
#include <cstdlib>
#include <cstring>

namespace standin::text {
namespace {

constexpr FT_Fixed kItalicShear = 0x0366A;  // about 12 degrees, as synthetic italics lean
// A glyph larger than this draws nothing: four times the square of the largest em a face is set
// to, room for bold, italic and the freak outlines that reach far beyond their em.
constexpr int64_t kMaxCoverageBytes = 4 << 20;

// The hinted outline at the face's size, without styles, in the face's slot.
bool LoadOutline(const Face &face, FT_UInt index) {
  if (!face.ftFace || FT_Activate_Size(face.ftSize) != 0) return false;
  if (FT_Load_Glyph(face.ftFace, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  return face.ftFace->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// The loaded glyph's advance in whole pixels: hinted, a double-width glyph of a fixed-pitch face
// exactly two single widths, one pixel more in synthetic bold.
int LoadedAdvance(const Face &face) {
  const FT_GlyphSlot slot = face.ftFace->glyph;
  int advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (face.doubleWidthAdvance > 0 && slot->linearHoriAdvance >= face.doubleWidthFrom) advance = face.doubleWidthAdvance;
  return advance + (face.emboldened ? 1 : 0);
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
  if (!LoadOutline(face, index)) return false;
  FT_GlyphSlot slot = face.ftFace->glyph;
  if (face.emboldened) {
    FT_Outline_EmboldenXY(&slot->outline, 64, 0);
  }
  if (face.oblique) {
    FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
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
  FT_GlyphSlot slot = face.ftFace->glyph;
  glyph.advance = LoadedAdvance(face);
  const PixelBox box = OutlineBox(slot->outline);
  if (box.width * box.height > kMaxCoverageBytes) return glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap &bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
  const size_t width = bitmap.width;
  const size_t rows = bitmap.rows;
  if (width * rows > static_cast<size_t>(kMaxCoverageBytes)) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = -slot->bitmap_top;
  glyph.width = static_cast<int>(width);
  glyph.height = static_cast<int>(rows);
  glyph.coverage.resize(width * rows);
  const size_t pitch = static_cast<size_t>(std::abs(bitmap.pitch));
  for (size_t row = 0; row < rows; ++row) {
    // A negative pitch stores the rows bottom-up.
    size_t sourceRow = bitmap.pitch >= 0 ? row : rows - 1 - row;
    std::memcpy(&glyph.coverage[row * width], bitmap.buffer + sourceRow * pitch, width);
  }
  return glyph;
}

}  // namespace standin::text
