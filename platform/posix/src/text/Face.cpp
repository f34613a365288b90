// GDI's sizing of a TrueType font: the em is a whole number of pixels (a cell height is turned
// into one first), ascent and descent come from OS/2 winAscent/winDescent scaled to it and
// rounded, so a cell here is as tall as on Windows.
#include "text/Face.h"

#include FT_GASP_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>

namespace standin::text {
namespace {

constexpr int64_t kDefaultCellHeight = 16;  // lfHeight 0
// Larger requests are clamped. No screen font needs more: an em of 1024 pixels is taller than
// most screens, and one glyph's coverage stays near a megabyte.
constexpr int64_t kMaxPixels = 1024;
// Synthetic bold thickens strokes by a 24th of the em, whatever the size.
constexpr int64_t kEmboldenDivisor = 24;

// Vertical design of a face in font units.
struct Design {
  int64_t ascent;
  int64_t descent;
  int64_t unitsPerEm;
  int64_t aveCharWidth;
  int64_t underlinePosition;  // centre of the stroke, above the baseline
  int64_t underlineThickness;
  int64_t strikeOutPosition;  // top of the stroke, above the baseline
  int64_t strikeOutThickness;
  int64_t bboxWidth;  // of all glyphs: the widest ink a character can have
  bool fixedPitch;
  BYTE family;  // FF_ value
};

constexpr BYTE kPanoseLatinText = 2;
constexpr BYTE kPanoseMonospaced = 9;  // proportion
constexpr BYTE kPanoseFirstSansSerif = 11;  // serif styles 11 to 13 have none

// The GDI family a face's PANOSE classification puts it in.
BYTE FamilyOf(const FT_Byte panose[10], bool fixedPitch) {
  if (fixedPitch) return FF_MODERN;
  if (panose[0] != kPanoseLatinText) return FF_DONTCARE;
  return panose[1] >= kPanoseFirstSansSerif && panose[1] <= kPanoseFirstSansSerif + 2 ? FF_SWISS : FF_ROMAN;
}

// value × mul / div rounded half away from zero; div > 0.
int64_t Scale(int64_t value, int64_t mul, int64_t div) {
  int64_t product = value * mul;
  return product >= 0 ? (product + div / 2) / div : -((-product + div / 2) / div);
}

Design DesignOf(FT_Face ftFace) {
  Design d{800, 200, 1000, 500, -100, 50, 300, 50, 1000, false, FF_DONTCARE};
  if (!ftFace) return d;
  d.bboxWidth = std::max<int64_t>(int64_t{ftFace->bbox.xMax} - ftFace->bbox.xMin, 0);
  d.unitsPerEm = ftFace->units_per_EM > 0 ? ftFace->units_per_EM : 1000;
  d.aveCharWidth = d.unitsPerEm / 2;
  d.ascent = std::max<int64_t>(ftFace->ascender, 0);
  d.descent = std::max<int64_t>(-static_cast<int64_t>(ftFace->descender), 0);
  d.fixedPitch = d.fixedPitch || FT_IS_FIXED_WIDTH(ftFace);
  if (ftFace->underline_thickness > 0) {
    d.underlinePosition = ftFace->underline_position;
    d.underlineThickness = ftFace->underline_thickness;
  } else {
    d.underlinePosition = -d.unitsPerEm / 10;
    d.underlineThickness = d.unitsPerEm / 20;
  }
  d.strikeOutPosition = d.unitsPerEm * 3 / 10;
  d.strikeOutThickness = d.underlineThickness;
  auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF) {
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      d.ascent = os2->usWinAscent;
      d.descent = os2->usWinDescent;
    }
    if (os2->xAvgCharWidth > 0) d.aveCharWidth = os2->xAvgCharWidth;
    d.fixedPitch = d.fixedPitch || os2->panose[3] == kPanoseMonospaced;
    d.family = FamilyOf(os2->panose, d.fixedPitch);
    if (os2->yStrikeoutSize > 0) {
      d.strikeOutPosition = os2->yStrikeoutPosition;
      d.strikeOutThickness = os2->yStrikeoutSize;
    }
  }
  if (d.ascent + d.descent <= 0) {
    d.ascent = d.unitsPerEm * 8 / 10;
    d.descent = d.unitsPerEm - d.ascent;
  }
  return d;
}

// Keeps a bar of the given thickness inside the cell.
Bar PlaceBar(int64_t top, int64_t thickness, int64_t cellHeight) {
  thickness = std::clamp<int64_t>(thickness, 1, std::max<int64_t>(cellHeight, 1));
  top = std::clamp<int64_t>(top, 0, std::max<int64_t>(cellHeight - thickness, 0));
  return Bar{static_cast<int>(top), static_cast<int>(thickness)};
}

}  // namespace

std::unique_ptr<Face> CreateFace(FT_Face ftFace, const LOGFONTA &lf) {
  const Design d = DesignOf(ftFace);
  const int64_t designCell = d.ascent + d.descent;
  const int64_t requested = lf.lfHeight;
  int64_t em = 0;
  if (requested < 0) {
    em = std::min(-requested, kMaxPixels);
  } else {
    // GDI goes through a 16.16 scale of the cell to the design cell, and an exact half pixel
    // left of it rounds down: a cell of 21 gives 19 pixels in IPAGothic (19.52 in exact terms).
    const int64_t cell = requested == 0 ? kDefaultCellHeight : std::min(requested, kMaxPixels);
    const int64_t scale = (cell << 16) / designCell;
    em = std::clamp<int64_t>((scale * d.unitsPerEm + 32767) >> 16, 1, kMaxPixels);
  }
  const int64_t ascent = Scale(d.ascent, em, d.unitsPerEm);
  const int64_t descent = Scale(d.descent, em, d.unitsPerEm);

  // A width asks for that average character width; the em is stretched horizontally to match.
  int64_t emX = em;
  if (lf.lfWidth != 0) {
    int64_t naturalAve = Scale(d.aveCharWidth, em, d.unitsPerEm);
    if (naturalAve > 0)
      emX = std::clamp<int64_t>(Scale(em, std::llabs(lf.lfWidth), naturalAve), 1, kMaxPixels);
  }

  auto face = std::make_unique<Face>();
  if (ftFace) {
    if (FT_New_Size(ftFace, &face->ftSize) != 0) return nullptr;
    if (FT_Activate_Size(face->ftSize) != 0 ||
        FT_Set_Pixel_Sizes(ftFace, static_cast<FT_UInt>(emX), static_cast<FT_UInt>(em)) != 0) {
      FT_Done_Size(face->ftSize);
      return nullptr;
    }
    face->ftFace = ftFace;
    // The face's own style, not fontconfig's answer: its configuration may report a regular
    // face as bold or oblique when it expects the renderer to synthesise.
    if (lf.lfWeight >= 600 && !(ftFace->style_flags & FT_STYLE_FLAG_BOLD))
      face->emboldenStrength = static_cast<FT_Pos>(em * 64 / kEmboldenDivisor);
    const FT_Int gasp = FT_Get_Gasp(ftFace, static_cast<FT_UInt>(em));
    face->bilevel = gasp != FT_GASP_NO_TABLE && !(gasp & FT_GASP_DO_GRAY) && face->emboldenStrength == 0;
    face->oblique = lf.lfItalic != 0 && !(ftFace->style_flags & FT_STYLE_FLAG_ITALIC);
  }
  face->underline = lf.lfUnderline != 0;
  face->strikeOut = lf.lfStrikeOut != 0;

  const int64_t height = ascent + descent;
  FontMetrics &m = face->metrics;
  m.height = static_cast<int>(height);
  m.ascent = static_cast<int>(ascent);
  m.descent = static_cast<int>(descent);
  m.internalLeading = static_cast<int>(Scale(designCell - d.unitsPerEm, em, d.unitsPerEm));
  const int64_t singleWidth = Scale(d.aveCharWidth, emX, d.unitsPerEm);
  const int boldExtra = face->emboldenStrength > 0 ? 1 : 0;
  m.aveCharWidth = static_cast<int>(singleWidth + boldExtra);
  m.maxCharWidth = static_cast<int>(Scale(d.bboxWidth, emX, d.unitsPerEm) + boldExtra);
  // Proportional faces have the bit set: the flag's name says the opposite of what it means.
  m.pitchAndFamily = static_cast<BYTE>(d.family | (d.fixedPitch ? 0 : TMPF_FIXED_PITCH));
  if (d.fixedPitch && ftFace) {
    // Halfway between single and double width, in the slot's 16.16 linear advance.
    face->doubleWidthFrom = static_cast<FT_Fixed>(Scale(d.aveCharWidth * 3, emX << 15, d.unitsPerEm));
    face->doubleWidthAdvance = static_cast<int>(2 * singleWidth);
  }

  const int64_t underlineThickness = std::max<int64_t>(1, Scale(d.underlineThickness, em, d.unitsPerEm));
  const int64_t underlineCentre = ascent - Scale(d.underlinePosition, em, d.unitsPerEm);
  face->underlineBar = PlaceBar(underlineCentre - underlineThickness / 2, underlineThickness, height);
  face->strikeOutBar = PlaceBar(ascent - Scale(d.strikeOutPosition, em, d.unitsPerEm),
                                Scale(d.strikeOutThickness, em, d.unitsPerEm), height);
  return face;
}

}  // namespace standin::text
