#include "text/GlyphLoader.h"

#include FT_OUTLINE_H

#include <cstdlib>
#include <cstring>

namespace standin::text {
namespace {

constexpr FT_Fixed kItalicShear = 0x0366A;       // about 12 degrees, as synthetic italics lean
constexpr size_t kMaxCoverageBytes = 16u << 20;  // a glyph larger than this draws nothing

}  // namespace

bool LoadStyledGlyph(const Face &face, FT_UInt index) {
  if (!face.ftFace || FT_Activate_Size(face.ftSize) != 0) return false;
  if (FT_Load_Glyph(face.ftFace, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face.ftFace->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (face.emboldenPixels > 0) {
    // Widened horizontally only, like an overstrike: FreeType keeps the left edges in place
    // and moves the right ones into the extra advance.
    FT_Outline_EmboldenXY(&slot->outline, static_cast<FT_Pos>(face.emboldenPixels) * 64, 0);
  }
  if (face.oblique) {
    FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  return true;
}

Glyph RenderGlyph(const Face &face, FT_UInt index) {
  Glyph glyph{};
  if (!LoadStyledGlyph(face, index)) return glyph;
  FT_GlyphSlot slot = face.ftFace->glyph;
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6) + face.emboldenPixels;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap &bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
  const size_t width = bitmap.width;
  const size_t rows = bitmap.rows;
  if (width * rows > kMaxCoverageBytes) return glyph;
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
