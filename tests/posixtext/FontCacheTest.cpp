// The cache of realised faces: keyed on the fields that select a font, and bounded, the least
// recently used face going first.
#include "TextTestFonts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace standin::text {
namespace {

long Realizations() { return GetEngineCounters().faceRealizations; }

// A font of its own for each number, none of which any other test uses.
LOGFONTA Numbered(int n) { return MakeFont(kMsGothic, -(300 + n)); }

struct FieldCase {
  const char *name;
  std::function<void(LOGFONTA &)> change;
  bool selects;  // whether the change asks for another face
};

TEST(FontCache, TheSelectingFieldsAndNothingElseChooseTheFace) {
  const FieldCase cases[] = {
      {"height", [](LOGFONTA &lf) { lf.lfHeight = -32; }, true},
      {"width", [](LOGFONTA &lf) { lf.lfWidth = 9; }, true},
      {"escapement", [](LOGFONTA &lf) { lf.lfEscapement = 900; }, true},
      {"orientation", [](LOGFONTA &lf) { lf.lfOrientation = 900; }, true},
      {"weight", [](LOGFONTA &lf) { lf.lfWeight = FW_BOLD; }, true},
      {"italic", [](LOGFONTA &lf) { lf.lfItalic = 1; }, true},
      {"underline", [](LOGFONTA &lf) { lf.lfUnderline = 1; }, true},
      {"strike_out", [](LOGFONTA &lf) { lf.lfStrikeOut = 1; }, true},
      {"charset", [](LOGFONTA &lf) { lf.lfCharSet = DEFAULT_CHARSET; }, true},
      {"out_precision", [](LOGFONTA &lf) { lf.lfOutPrecision = 4; /* OUT_TT_PRECIS */ }, true},
      {"clip_precision", [](LOGFONTA &lf) { lf.lfClipPrecision = 2; /* CLIP_STROKE_PRECIS */ }, true},
      {"quality", [](LOGFONTA &lf) { lf.lfQuality = 4; /* ANTIALIASED_QUALITY */ }, true},
      {"pitch_and_family", [](LOGFONTA &lf) { lf.lfPitchAndFamily = FIXED_PITCH | 0x30; /* FF_MODERN */ }, true},
      {"face_name", [](LOGFONTA &lf) { std::strcpy(lf.lfFaceName, kMsPGothic); }, true},
      {"bytes_behind_the_name", [](LOGFONTA &lf) { std::memset(lf.lfFaceName + 20, 'x', LF_FACESIZE - 20); }, false},
      {"last_byte_of_the_name", [](LOGFONTA &lf) { lf.lfFaceName[LF_FACESIZE - 1] = 'x'; }, false},
  };
  const LOGFONTA base = MakeFont(kMsGothic, -31);
  for (const FieldCase &c : cases) {
    const Face *baseFace = RealizeFont(base);
    LOGFONTA changed = base;
    c.change(changed);
    const long before = Realizations();
    const Face *face = RealizeFont(changed);
    EXPECT_EQ(face != baseFace, c.selects) << c.name;
    EXPECT_EQ(Realizations() - before, c.selects ? 1 : 0) << c.name;
    EXPECT_EQ(RealizeFont(changed), face) << c.name;
    EXPECT_EQ(Realizations() - before, c.selects ? 1 : 0) << c.name;
  }
}

TEST(FontCache, TheLeastRecentlyUsedFaceGoesFirst) {
  const int n = static_cast<int>(kMaxCachedFaces);
  for (int i = 0; i < n; ++i) RealizeFont(Numbered(i));  // the cache holds these alone
  RealizeFont(Numbered(0));                                // used again: now the newest
  RealizeFont(Numbered(n));                                // one more: number 1 goes
  EXPECT_EQ(GetEngineCounters().cachedFaces, n);
  long before = Realizations();
  RealizeFont(Numbered(0));
  RealizeFont(Numbered(n));
  EXPECT_EQ(Realizations(), before) << "kept";
  RealizeFont(Numbered(1));
  EXPECT_EQ(Realizations(), before + 1) << "realised again";
}

// A host that makes a font of another size, with other bytes behind the face name, each round,
// keeps a bounded cache: the faces, and the glyphs they drew, go again.
TEST(FontCache, ALongRunKeepsTheCacheBounded) {
  for (int round = 0; round < 3000; ++round) {
    LOGFONTA lf = Numbered(round % 400);
    lf.lfFaceName[LF_FACESIZE - 1] = static_cast<char>(round);
    const Face *face = RealizeFont(lf);
    EXPECT_EQ(MeasureText(face, "88", 2).cy, GetFontMetrics(face).height);
    Draw(face, 0, 0, "88");
    ASSERT_LE(GetEngineCounters().cachedFaces, static_cast<long>(kMaxCachedFaces)) << round;
  }
}

}  // namespace
}  // namespace standin::text
