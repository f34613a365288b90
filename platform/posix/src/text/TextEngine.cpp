// The engine's shared state: FreeType, the open font files, the realised faces by the LOGFONT
// fields that select them (the most recently used few dozen) and their rendered glyphs, behind
// one mutex.
#include "text/TextEngine.h"

#include "text/Cp932.h"
#include "text/Face.h"
#include "text/FontMatcher.h"
#include "text/GlyphLoader.h"
#include "text/OutlineFlattener.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace standin::text {
namespace {

constexpr size_t kGlyphCacheBudget = 16u << 20;  // bytes of coverage kept over all faces
constexpr int64_t kBarSegmentWidth = 1024;       // underlines go out in pieces this wide
// A glyph with more coverage than this (a 512-pixel square) is drawn without being kept, so that
// one huge font cannot flush the small glyphs every paint reuses.
constexpr size_t kMaxKeptCoverage = kGlyphCacheBudget / 64;

static_assert(offsetof(LOGFONTA, lfFaceName) == 28, "the selecting fields precede the face name unpadded");

struct CachedFace {
  std::string key;
  std::unique_ptr<Face> face;
};

struct Engine {
  std::mutex mutex;
  FT_Library library = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> files;  // null: the file did not open
  std::list<CachedFace> faces;  // most recently used first
  std::unordered_map<std::string, std::list<CachedFace>::iterator> facesByKey;
  size_t glyphBytes = 0;
  Glyph unkept;  // the last glyph drawn that was too large to keep, until the next one
  std::vector<char32_t> decoded;
  EngineCounters counters{};
};

// Never destroyed: faces are handed out for the life of the process.
Engine &TheEngine() {
  static Engine *const engine = [] {
    auto *e = new Engine;
    if (FT_Init_FreeType(&e->library) != 0) e->library = nullptr;
    return e;
  }();
  return *engine;
}

FT_Face OpenFontFile(Engine &engine, const FontChoice &choice) {
  auto key = std::make_pair(choice.path, choice.index);
  auto it = engine.files.find(key);
  if (it != engine.files.end()) return it->second;
  FT_Face ftFace = nullptr;
  if (engine.library && FT_New_Face(engine.library, choice.path.c_str(), choice.index, &ftFace) == 0 &&
      !FT_IS_SCALABLE(ftFace)) {
    FT_Done_Face(ftFace);
    ftFace = nullptr;
  }
  engine.files.emplace(std::move(key), ftFace);
  return ftFace;
}

Face &Mutable(const Face *face) { return const_cast<Face &>(*face); }

size_t CacheBytes(const Glyph &glyph) { return sizeof(Glyph) + glyph.coverage.size(); }

// Puts the glyph in the face's cache, in place of what it had for the index. Over the budget
// the caches of all faces start again.
const Glyph &Keep(Engine &engine, Face &face, FT_UInt index, Glyph glyph) {
  auto old = face.glyphs.find(index);
  if (old != face.glyphs.end()) {
    engine.glyphBytes -= CacheBytes(old->second);
    face.glyphs.erase(old);
  }
  if (engine.glyphBytes + CacheBytes(glyph) > kGlyphCacheBudget) {
    for (CachedFace &entry : engine.faces) entry.face->glyphs.clear();
    engine.glyphBytes = 0;
  }
  engine.glyphBytes += CacheBytes(glyph);
  return face.glyphs.emplace(index, std::move(glyph)).first->second;
}

FT_UInt GlyphIndex(Face &face, char32_t codePoint) {
  if (!face.ftFace) return 0;
  auto it = face.glyphIndices.find(codePoint);
  if (it == face.glyphIndices.end()) it = face.glyphIndices.emplace(codePoint, FT_Get_Char_Index(face.ftFace, codePoint)).first;
  return it->second;
}

// The glyph's advance and box; measured without rendering unless the glyph was drawn already.
// Valid until the next call.
const Glyph &MeasuredGlyphFor(Engine &engine, Face &face, char32_t codePoint) {
  const FT_UInt index = GlyphIndex(face, codePoint);
  auto it = face.glyphs.find(index);
  if (it != face.glyphs.end()) return it->second;
  return Keep(engine, face, index, MeasureGlyph(face, index));
}

int AdvanceFor(Engine &engine, Face &face, char32_t codePoint) {
  return MeasuredGlyphFor(engine, face, codePoint).advance;
}

// The rendered glyph, valid until the next call.
const Glyph &RenderedGlyphFor(Engine &engine, Face &face, char32_t codePoint) {
  const FT_UInt index = GlyphIndex(face, codePoint);
  auto it = face.glyphs.find(index);
  if (it != face.glyphs.end() && it->second.rendered) return it->second;
  Glyph glyph = RenderGlyph(face, index);
  ++engine.counters.glyphRenders;
  if (glyph.coverage.size() <= kMaxKeptCoverage) return Keep(engine, face, index, std::move(glyph));
  if (it == face.glyphs.end()) {
    Glyph measured{glyph.advance, false, glyph.left, glyph.top, glyph.width, glyph.height, {}};
    Keep(engine, face, index, std::move(measured));
  }
  engine.unkept = std::move(glyph);
  return engine.unkept;
}

// The text's characters in the engine's buffer, valid until the next call: one allocation for
// the process rather than one for every text drawn.
const std::vector<char32_t> &Decode(Engine &engine, const char *text, int length) {
  engine.decoded.clear();
  if (text && length > 0) DecodeCp932(text, static_cast<size_t>(length), engine.decoded);
  return engine.decoded;
}

bool FitsInt(int64_t value) { return value >= INT_MIN && value <= INT_MAX; }

// Whether the glyph at the pen may draw into visible. Its box is widened by a pixel: rendering
// may round the box of a measured glyph out by one.
bool MayShow(const Glyph &glyph, int64_t pen, int64_t baseline, const RECT &visible) {
  if (glyph.width <= 0 || glyph.height <= 0) return false;
  const int64_t left = pen + glyph.left - 1, top = baseline + glyph.top - 1;
  return left < visible.right && left + glyph.width + 2 > visible.left && top < visible.bottom &&
         top + glyph.height + 2 > visible.top;
}

// The bars of underline and strike-out that run under text from x over width pixels.
template <typename Visit>
void ForEachBar(const Face &face, int64_t x, int64_t y, int64_t width, Visit visit) {
  if (width <= 0) return;
  if (face.underline) visit(x, y + face.underlineBar.top, width, face.underlineBar.thickness);
  if (face.strikeOut) visit(x, y + face.strikeOutBar.top, width, face.strikeOutBar.thickness);
}

// The same LOGFONT with nothing behind the face name's terminator, and its key: the fields that
// choose a font, in their order, and the name up to the terminator.
LOGFONTA Selecting(const LOGFONTA &lf, std::string &key) {
  LOGFONTA clean = lf;
  const size_t nameLength = strnlen(lf.lfFaceName, LF_FACESIZE);
  std::memset(clean.lfFaceName + nameLength, 0, LF_FACESIZE - nameLength);
  key.assign(reinterpret_cast<const char *>(&clean), offsetof(LOGFONTA, lfFaceName) + nameLength);
  return clean;
}

// Drops the least recently used face with its glyphs.
void EvictOldest(Engine &engine) {
  CachedFace &oldest = engine.faces.back();
  for (const auto &entry : oldest.face->glyphs) engine.glyphBytes -= CacheBytes(entry.second);
  if (oldest.face->ftSize) FT_Done_Size(oldest.face->ftSize);
  engine.facesByKey.erase(oldest.key);
  engine.faces.pop_back();
}

}  // namespace

const Face *RealizeFont(const LOGFONTA &lf) {
  Engine &engine = TheEngine();
  std::lock_guard lock(engine.mutex);
  std::string key;
  const LOGFONTA clean = Selecting(lf, key);
  auto it = engine.facesByKey.find(key);
  if (it != engine.facesByKey.end()) {
    engine.faces.splice(engine.faces.begin(), engine.faces, it->second);
    return it->second->face.get();
  }
  std::unique_ptr<Face> face;
  for (const FontChoice &choice : ChooseFontFiles(clean)) {
    if (FT_Face ftFace = OpenFontFile(engine, choice)) face = CreateFace(ftFace, clean);
    if (face) break;
  }
  if (!face) face = CreateFace(nullptr, clean);
  ++engine.counters.faceRealizations;
  if (engine.faces.size() >= kMaxCachedFaces) EvictOldest(engine);
  engine.faces.push_front(CachedFace{key, std::move(face)});
  engine.facesByKey.emplace(std::move(key), engine.faces.begin());
  return engine.faces.front().face.get();
}

FontMetrics GetFontMetrics(const Face *face) {
  if (!face) return FontMetrics{};
  std::lock_guard lock(TheEngine().mutex);
  return face->metrics;
}

SIZE MeasureText(const Face *face, const char *text, int length) {
  if (!face) return SIZE{0, 0};
  Engine &engine = TheEngine();
  std::lock_guard lock(engine.mutex);
  int64_t cx = 0;
  for (char32_t codePoint : Decode(engine, text, length)) cx += AdvanceFor(engine, Mutable(face), codePoint);
  return SIZE{static_cast<LONG>(std::min<int64_t>(cx, INT32_MAX)), face->metrics.height};
}

void RenderText(const Face *face, int x, int y, const char *text, int length,
                const std::function<void(const CoverageMask &)> &sink, const RECT *visible) {
  if (!face || !sink) return;
  Engine &engine = TheEngine();
  std::lock_guard lock(engine.mutex);
  const int64_t baseline = static_cast<int64_t>(y) + face->metrics.ascent;
  int64_t pen = x;
  for (char32_t codePoint : Decode(engine, text, length)) {
    // A glyph drawn before is measured and drawn from one look-up.
    const auto cached = face->glyphs.find(GlyphIndex(Mutable(face), codePoint));
    const Glyph *drawn = cached != face->glyphs.end() && cached->second.rendered ? &cached->second : nullptr;
    if (visible) {
      const Glyph &measured = drawn ? *drawn : MeasuredGlyphFor(engine, Mutable(face), codePoint);
      if (!MayShow(measured, pen, baseline, *visible)) {
        pen += measured.advance;
        continue;
      }
    }
    const Glyph &glyph = drawn ? *drawn : RenderedGlyphFor(engine, Mutable(face), codePoint);
    const int64_t left = pen + glyph.left;
    const int64_t top = baseline + glyph.top;
    if (!glyph.coverage.empty() && FitsInt(left) && FitsInt(left + glyph.width) && FitsInt(top) &&
        FitsInt(top + glyph.height)) {
      sink(CoverageMask{static_cast<int>(left), static_cast<int>(top), glyph.width, glyph.height, glyph.width,
                        glyph.coverage.data()});
    }
    pen += glyph.advance;
  }
  ForEachBar(*face, x, y, pen - x, [&](int64_t barLeft, int64_t barTop, int64_t width, int thickness) {
    if (!FitsInt(barTop) || !FitsInt(barTop + thickness)) return;
    const std::vector<uint8_t> solid(static_cast<size_t>(std::min(width, kBarSegmentWidth) * thickness), 255);
    for (int64_t done = 0; done < width; done += kBarSegmentWidth) {
      const int64_t pieceLeft = barLeft + done;
      const int64_t pieceWidth = std::min(width - done, kBarSegmentWidth);
      if (!FitsInt(pieceLeft) || !FitsInt(pieceLeft + pieceWidth)) continue;
      sink(CoverageMask{static_cast<int>(pieceLeft), static_cast<int>(barTop), static_cast<int>(pieceWidth),
                        thickness, static_cast<int>(pieceWidth), solid.data()});
    }
  });
}

void AppendTextOutline(const Face *face, int x, int y, const char *text, int length,
                       std::vector<Contour> &contours) {
  if (!face) return;
  Engine &engine = TheEngine();
  std::lock_guard lock(engine.mutex);
  const int64_t baseline = static_cast<int64_t>(y) + face->metrics.ascent;
  int64_t pen = x;
  for (char32_t codePoint : Decode(engine, text, length)) {
    const int advance = AdvanceFor(engine, Mutable(face), codePoint);
    if (LoadStyledGlyph(*face, GlyphIndex(Mutable(face), codePoint))) {
      FT_Outline &outline = face->ftFace->glyph->outline;
      // One orientation for all contours, so that non-zero winding unites overlapping glyphs.
      if (FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_POSTSCRIPT) FT_Outline_Reverse(&outline);
      FlattenOutline(outline, pen * 64, baseline * 64, contours);
    }
    pen += advance;
  }
  ForEachBar(*face, x, y, pen - x, [&](int64_t left, int64_t top, int64_t width, int thickness) {
    const int32_t l = SaturateCoordinate(left * 64), r = SaturateCoordinate((left + width) * 64);
    const int32_t t = SaturateCoordinate(top * 64), b = SaturateCoordinate((top + thickness) * 64);
    // Same turning sense as a TrueType outer contour, seen on a y-down device.
    contours.push_back(Contour{{l, t}, {r, t}, {r, b}, {l, b}});
  });
}

EngineCounters GetEngineCounters() {
  Engine &engine = TheEngine();
  std::lock_guard lock(engine.mutex);
  EngineCounters counters = engine.counters;
  counters.cachedFaces = static_cast<long>(engine.faces.size());
  return counters;
}

}  // namespace standin::text
