#include "TextTestFonts.h"
#include "text/Face.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace standin::text {
namespace {

std::string FamilyOf(const Face *face) { return face->ftFace ? face->ftFace->family_name : ""; }

TEST(FontRealization, WindowsJapaneseFacesResolveToIpaGothic) {
  const struct {
    const char *face;
    const char *family;
  } cases[] = {
      {"", "IPAPGothic"},          {kMsGothic, "IPAGothic"}, {kMsPGothic, "IPAPGothic"},
      {"ms gothic", "IPAGothic"},  {"IPAGothic", "IPAGothic"},
  };
  for (const auto &c : cases) EXPECT_EQ(FamilyOf(RealizeFont(MakeFont(c.face, -19))), c.family) << c.face;
}

// The stand-in's own faces come from a configuration of their folders only; any other installed
// face must still be found through the system's.
TEST(FontRealization, OtherInstalledFacesAreStillFound) {
  for (const char *family : {"DejaVu Sans", "DejaVu Serif"}) {
    EXPECT_EQ(FamilyOf(RealizeFont(MakeFont(family, -19))), family);
    EXPECT_EQ(FamilyOf(RealizeFont(MakeFont(kMsGothic, -19))), "IPAGothic") << "after " << family;
  }
}

TEST(FontRealization, UnknownFaceFallsBackToAJapaneseFace) {
  for (const char *name : {"No Such Face", "存在しない書体", "\x81"}) {
    const Face *face = RealizeFont(MakeFont(name, -19));
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->ftFace, nullptr) << name;
    EXPECT_NE(FT_Get_Char_Index(face->ftFace, 0x65E5), 0u) << name << " has no kanji";
  }
}

struct SizeCase {
  LONG lfHeight;
  int em;       // pixels per em the face is set to
  int cell;     // ascent + descent
  int leading;  // the design's leading above the em (winAscent + winDescent - unitsPerEm), scaled
};

class FontSizing : public testing::TestWithParam<SizeCase> {};

// IPA Gothic's design cell (winAscent 1802 + winDescent 401) is larger than its em of 2048, so an
// em height gives a taller cell, and a cell height first becomes a whole em from which the cell
// is derived again: not always the height asked for.
TEST_P(FontSizing, HeightIsEmWhenNegativeAndCellWhenPositive) {
  const SizeCase c = GetParam();
  const Face *face = RealizeFont(MakeFont(kMsGothic, c.lfHeight));
  const FontMetrics m = GetFontMetrics(face);
  EXPECT_EQ(face->ftSize->metrics.y_ppem, c.em);
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_EQ(m.height, c.cell);
  EXPECT_EQ(m.internalLeading, c.leading);
  EXPECT_EQ(MeasureText(face, "88", 2).cy, m.height);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontSizing,
                         testing::Values(SizeCase{-19, 19, 21, 1}, SizeCase{-23, 23, 25, 2}, SizeCase{-12, 12, 13, 1},
                                         SizeCase{19, 18, 20, 1}, SizeCase{21, 19, 21, 1}, SizeCase{23, 21, 22, 2},
                                         SizeCase{12, 11, 12, 1}, SizeCase{40, 37, 40, 3}, SizeCase{0, 15, 16, 1},
                                         SizeCase{-544000000, 1024, 1102, 78}, SizeCase{721000000, 952, 1024, 72}),
                         [](const testing::TestParamInfo<SizeCase> &param) {
                           const LONG h = param.param.lfHeight;
                           return (h < 0 ? "Em" : "Cell") + std::to_string(h < 0 ? -h : h);
                         });

TEST(FontSizing, WidthStretchesTheGlyphsNotTheCell) {
  LOGFONTA lf = MakeFont(kMsGothic, -19);
  const Face *natural = RealizeFont(lf);
  lf.lfWidth = 2 * GetFontMetrics(natural).aveCharWidth;
  const Face *wide = RealizeFont(lf);
  EXPECT_EQ(GetFontMetrics(wide).height, GetFontMetrics(natural).height);
  EXPECT_NEAR(GetFontMetrics(wide).aveCharWidth, lf.lfWidth, 1);
  EXPECT_NEAR(Width(wide, "88"), 2 * Width(natural, "88"), 2);
}

TEST(FontSizing, NineteenPixelEmMatchesWindowsCell) {
  // 14 points at 96 dpi: winAscent 1802 and winDescent 401 of 2048 units give 17 + 4, and the
  // leading is the design's 155 units scaled on its own, not the cell minus the em.
  const FontMetrics m = GetFontMetrics(RealizeFont(MakeFont(kMsGothic, -19, FW_BOLD)));
  EXPECT_EQ(m.ascent, 17);
  EXPECT_EQ(m.descent, 4);
  EXPECT_EQ(m.internalLeading, 1);
}

TEST(FontRealization, HostileLogFontsGiveAUsableFace) {
  LOGFONTA unterminated = MakeFont("", -19);
  std::memset(unterminated.lfFaceName, '\x93', LF_FACESIZE);  // lead bytes to the very end
  LOGFONTA extremes[] = {MakeFont(kMsGothic, INT_MIN), MakeFont(kMsGothic, INT_MAX), MakeFont(kMsGothic, -1),
                         MakeFont(kMsGothic, 1), MakeFont(kMsPGothic, -19, INT_MIN), unterminated};
  extremes[3].lfWidth = INT_MIN;
  extremes[4].lfItalic = 0xFF;
  extremes[4].lfUnderline = 1;
  extremes[4].lfStrikeOut = 1;
  for (const LOGFONTA &lf : extremes) {
    const Face *face = RealizeFont(lf);
    ASSERT_NE(face, nullptr);
    const FontMetrics m = GetFontMetrics(face);
    EXPECT_GT(m.height, 0) << lf.lfHeight;
    EXPECT_LE(m.height, 4096) << lf.lfHeight;
    EXPECT_EQ(MeasureText(face, "8", 1).cy, m.height);
    Draw(face, INT_MAX - 5, INT_MIN + 5, "日8");
  }
}

}  // namespace
}  // namespace standin::text
