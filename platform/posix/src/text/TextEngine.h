// The stand-in's text engine: realises LOGFONTs with fontconfig and FreeType, measures and draws
// code page 932 text and hands glyph coverage or outlines to the drawing layer.
// Internal to the stand-in library. One mutex guards the engine; a sink must not call back into it.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <vector>

namespace standin::text {

struct Face;  // a realised font: face + pixel size + style; owned and cached by the engine

// Realises a LOGFONTA (face name in code page 932). Never returns null: an unknown face falls
// back to a Japanese default. LOGFONTs that agree in every field that selects a font (all but
// the bytes behind the face name's terminator) give the same cached Face. The cache keeps the
// most recently realised few dozen, so a caller realises its font again for each use rather
// than keeping the pointer beyond it.
const Face *RealizeFont(const LOGFONTA &lf);
// A host that keeps making fonts of new sizes or names stays within this many faces.
inline constexpr size_t kMaxCachedFaces = 64;

struct FontMetrics {
  int height;           // cell height = ascent + descent (what GetTextExtentPoint32A's cy reports)
  int ascent;
  int descent;
  int internalLeading;  // cell height minus the em height
  int aveCharWidth;
  int maxCharWidth;
  BYTE pitchAndFamily;  // family in the high nibble; TMPF_FIXED_PITCH set for proportional faces
};
FontMetrics GetFontMetrics(const Face *face);

// Extent of code-page-932 text: cx = sum of advances, cy = cell height.
SIZE MeasureText(const Face *face, const char *text, int length);

// One glyph's coverage, 8 bits (0..255; black-and-white glyphs only 0 and 255), already placed in
// device pixel coordinates (left/top of the mask's top-left pixel). Underline and strike-out
// come as extra solid masks. text/CoverageBlend.h says how coverage mixes into a pixel.
struct CoverageMask {
  int left;
  int top;
  int width;
  int height;
  int pitch;               // bytes per row
  const uint8_t *coverage;  // width × height, valid only during the callback
};

// Draws text whose cell's top-left corner is at (x, y) (text alignment TA_TOP|TA_LEFT),
// handing each glyph's coverage to the sink in drawing order. Rendered glyphs are cached.
// Given the visible rectangle, glyphs whose ink lies wholly outside it are passed over without
// being rendered; their advances still move the pen.
void RenderText(const Face *face, int x, int y, const char *text, int length,
                const std::function<void(const CoverageMask &)> &sink, const RECT *visible = nullptr);

// Glyph outlines of the same text at the same position, flattened to closed polygons in
// device coordinates (for paths: BeginPath/TextOutA/EndPath). Coordinates in 1/64 pixel.
// Each contour closes implicitly from its last point back to its first; fill with non-zero
// winding. Underline and strike-out add one rectangle each.
struct OutlinePoint { int32_t x, y; };  // 26.6 fixed point
using Contour = std::vector<OutlinePoint>;
void AppendTextOutline(const Face *face, int x, int y, const char *text, int length,
                       std::vector<Contour> &contours);

// Accounting for tests: cache misses of RealizeFont (faces actually opened/sized), glyph
// renders (cache misses), and the faces cached now.
struct EngineCounters { long faceRealizations; long glyphRenders; long cachedFaces; };
EngineCounters GetEngineCounters();

}  // namespace standin::text
