#include "TextTestFonts.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace standin::text {
namespace {

// The characters of a code page 932 string, one string each.
std::vector<std::string> Characters(const std::string &text) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t n = IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    chars.push_back(text.substr(i, n));
    i += n - 1;
  }
  return chars;
}

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void Add(int l, int t, int r, int b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

Box InkBox(const std::vector<DrawnMask> &masks) {
  Box box;
  for (const DrawnMask &m : masks) {
    for (int row = 0; row < m.height; ++row)
      for (int col = 0; col < m.width; ++col)
        if (m.coverage[row * m.width + col] != 0) box.Add(m.left + col, m.top + row, m.left + col + 1, m.top + row + 1);
  }
  return box;
}

long TotalInk(const std::vector<DrawnMask> &masks) {
  long sum = 0;
  for (const DrawnMask &m : masks) sum += m.Sum();
  return sum;
}

TEST(TextMeasure, MsGothicIsFixedPitchAndMsPGothicProportional) {
  const Face *fixed = RealizeFont(MakeFont(kMsGothic, -19));
  EXPECT_EQ(Width(fixed, "i"), Width(fixed, "W"));
  EXPECT_EQ(Width(fixed, "8"), Width(fixed, "i"));
  EXPECT_EQ(Width(fixed, "ｱ"), Width(fixed, "8"));
  EXPECT_NEAR(Width(fixed, "日"), 2 * Width(fixed, "8"), 1);

  const Face *proportional = RealizeFont(MakeFont(kMsPGothic, -19));
  EXPECT_LT(Width(proportional, "i"), Width(proportional, "W"));
}

TEST(TextMeasure, ExtentIsTheSumOfWholePixelAdvances) {
  for (const char *face : {kMsGothic, kMsPGothic}) {
    for (LONG height : {-19, -13, 21}) {
      for (const LOGFONTA &lf : {MakeFont(face, height), MakeFont(face, height, FW_BOLD)}) {
        const Face *f = RealizeFont(lf);
        for (std::string text : {"88", "2003年", "平成15年", "Wednesday", "へいせい ｱｲｳ"}) {
          int sum = 0;
          for (const std::string &c : Characters(text)) sum += Width(f, c.c_str());
          EXPECT_EQ(Width(f, text.c_str()), sum) << text << " " << height;
        }
      }
    }
  }
}

TEST(TextMeasure, BrokenBytesMeasureAsOneReplacementEach) {
  const Face *face = RealizeFont(MakeFont(kMsPGothic, -19));
  const int replacement = MeasureText(face, "\x81\x20", 2).cx;
  EXPECT_EQ(replacement, Width(face, "・"));  // the code page's substitute, narrower than a kanji
  EXPECT_EQ(MeasureText(face, "A\x93", 2).cx, Width(face, "A") + replacement);
  EXPECT_EQ(MeasureText(face, "\x93\xFA", 1).cx, replacement);  // not 日: the length ends at the lead byte
  EXPECT_EQ(MeasureText(face, "88", 0).cx, 0);
  EXPECT_EQ(MeasureText(face, "88", -3).cx, 0);
  EXPECT_EQ(MeasureText(face, nullptr, 5).cx, 0);
}

// Measuring loads outlines only: it renders no glyph, and its advances are the ones drawing
// moves the pen by, for every style and up to the largest size.
TEST(TextMeasure, MeasuringRendersNothingAndAgreesWithDrawing) {
  const struct {
    LONG height;
    LONG weight;
    BYTE italic;
    LONG width;
  } cases[] = {{-19, FW_NORMAL, 0, 0},     {-13, FW_BOLD, 0, 0},          {21, FW_NORMAL, 1, 0},
               {-37, FW_BOLD, 1, 0},       {-19, FW_NORMAL, 0, 17},       {-300, FW_BOLD, 0, 0},
               {-544000000, FW_NORMAL, 0, 0}, {721000000, FW_BOLD, 1, 0}};
  BYTE salt = 0;
  for (const char *name : {kMsGothic, kMsPGothic}) {
    for (const auto &c : cases) {
      for (const std::string glyph : {"8", "W", "i", "日", "ｱ"}) {
        LOGFONTA lf = MakeFont(name, c.height, c.weight);
        lf.lfItalic = c.italic;
        lf.lfWidth = c.width;
        lf.lfQuality = ++salt;  // a face of its own, so that nothing drew this glyph before
        const Face *face = RealizeFont(lf);
        const long before = GetEngineCounters().glyphRenders;
        const int advance = Width(face, glyph.c_str());
        EXPECT_EQ(GetEngineCounters().glyphRenders, before) << glyph << " " << c.height;
        const auto masks = Draw(face, 0, 0, (glyph + glyph).c_str());
        ASSERT_EQ(masks.size(), 2u) << glyph << " " << c.height;
        EXPECT_EQ(masks[1].left - masks[0].left, advance) << glyph << " " << c.height;
      }
    }
  }
}

TEST(TextRender, GlyphsSitWhereTheAdvancesPutThem) {
  const Face *face = RealizeFont(MakeFont(kMsGothic, -19, FW_BOLD));
  const FontMetrics m = GetFontMetrics(face);
  const auto eights = Draw(face, 10, 20, "88");
  ASSERT_EQ(eights.size(), 2u);
  EXPECT_EQ(eights[1].left - eights[0].left, Width(face, "8"));
  EXPECT_EQ(eights[1].top, eights[0].top);

  // The ink of digits and kanji stays inside the cell that MeasureText reports.
  for (const char *text : {"88", "日月火水木金土", "2003年"}) {
    const Box ink = InkBox(Draw(face, 10, 20, text));
    EXPECT_GE(ink.left, 10) << text;
    EXPECT_LE(ink.right, 10 + Width(face, text)) << text;
    EXPECT_GE(ink.top, 20) << text;
    EXPECT_LE(ink.bottom, 20 + m.height) << text;
  }

  // Moving the origin moves every mask by the same amount.
  const auto moved = Draw(face, 10 + 37, 20 - 5, "88");
  ASSERT_EQ(moved.size(), eights.size());
  for (size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i].left, eights[i].left + 37);
    EXPECT_EQ(moved[i].top, eights[i].top - 5);
    EXPECT_EQ(moved[i].coverage, eights[i].coverage);
  }
}

TEST(TextRender, SyntheticStylesChangeTheInk) {
  const auto regularFont = MakeFont(kMsGothic, -19);
  const Face *regular = RealizeFont(regularFont);
  LOGFONTA boldFont = regularFont;
  boldFont.lfWeight = FW_BOLD;
  const Face *bold = RealizeFont(boldFont);
  EXPECT_GT(Width(bold, "88"), Width(regular, "88"));
  EXPECT_GT(TotalInk(Draw(bold, 0, 0, "88")), TotalInk(Draw(regular, 0, 0, "88")) * 11 / 10);
  // Strokes thicken by a fraction of a pixel both ways: at this size the bold glyph keeps its
  // left edge and baseline, reaches into the wider advance and stands a pixel taller.
  const Box thin = InkBox(Draw(regular, 0, 0, "8"));
  const Box thick = InkBox(Draw(bold, 0, 0, "8"));
  EXPECT_EQ(thick.left, thin.left);
  EXPECT_EQ(thick.right, thin.right + Width(bold, "8") - Width(regular, "8"));
  EXPECT_EQ(thick.top, thin.top - 1);
  EXPECT_EQ(thick.bottom, thin.bottom);

  LOGFONTA italicFont = regularFont;
  italicFont.lfItalic = 1;
  const Face *italic = RealizeFont(italicFont);
  EXPECT_EQ(Width(italic, "|"), Width(regular, "|"));
  const Box upright = InkBox(Draw(regular, 0, 0, "|"));
  const Box leaning = InkBox(Draw(italic, 0, 0, "|"));
  EXPECT_GE(leaning.right - leaning.left, upright.right - upright.left + 2);
}

TEST(TextRender, UnderlineAndStrikeOutAreSolidBarsUnderTheWholeText) {
  const Face *plain = RealizeFont(MakeFont(kMsPGothic, -19));
  const FontMetrics m = GetFontMetrics(plain);
  const size_t glyphMasks = Draw(plain, 5, 7, "Sun 8").size();
  const int width = Width(plain, "Sun 8");
  for (int style = 1; style <= 3; ++style) {
    LOGFONTA lf = MakeFont(kMsPGothic, -19);
    lf.lfUnderline = (style & 1) != 0;
    lf.lfStrikeOut = (style & 2) != 0;
    const auto masks = Draw(RealizeFont(lf), 5, 7, "Sun 8");
    const size_t bars = style == 3 ? 2 : 1;
    ASSERT_EQ(masks.size(), glyphMasks + bars) << style;
    for (size_t i = glyphMasks; i < masks.size(); ++i) {
      const DrawnMask &bar = masks[i];
      EXPECT_EQ(bar.left, 5);
      EXPECT_EQ(bar.width, width);
      EXPECT_GE(bar.top, 7);
      EXPECT_LE(bar.top + bar.height, 7 + m.height);
      EXPECT_EQ(bar.Sum(), 255L * bar.width * bar.height);
    }
    if (lf.lfUnderline) {
      EXPECT_GE(masks[glyphMasks].top, 7 + m.ascent);  // below the baseline
    }
    if (lf.lfStrikeOut) {
      EXPECT_LT(masks.back().top, 7 + m.ascent - m.ascent / 4);  // through the middle
    }
  }
}

TEST(TextRender, EachGlyphIsRenderedOnce) {
  const Face *face = RealizeFont(MakeFont(kMsGothic, -27));  // a size no other test draws
  const long before = GetEngineCounters().glyphRenders;
  Draw(face, 0, 0, "2003");
  EXPECT_EQ(GetEngineCounters().glyphRenders, before + 3);
  Draw(face, 50, 50, "3200");
  EXPECT_EQ(Width(face, "2003"), 4 * Width(face, "0"));
  EXPECT_EQ(GetEngineCounters().glyphRenders, before + 3);
}

// Glyphs too large to keep are rendered afresh at each drawing, and drawing them leaves the
// small glyphs that every paint reuses in the cache.
TEST(TextRender, HugeGlyphsAreNotKeptAndFlushNothing) {
  const Face *small = RealizeFont(MakeFont(kMsGothic, -25));  // a size no other test draws
  Draw(small, 0, 0, "2003");
  const Face *huge = RealizeFont(MakeFont(kMsGothic, -544000000));
  const std::vector<std::string> glyphs = Characters("日月火水木金土平成年");
  const long before = GetEngineCounters().glyphRenders;
  for (int round = 0; round < 2; ++round) {
    const auto masks = Draw(huge, 0, 0, "日月火水木金土平成年");
    ASSERT_EQ(masks.size(), glyphs.size());
  }
  EXPECT_EQ(GetEngineCounters().glyphRenders, before + 2 * static_cast<long>(glyphs.size()));
  Draw(small, 50, 50, "3200");
  EXPECT_EQ(GetEngineCounters().glyphRenders, before + 2 * static_cast<long>(glyphs.size()));
}

// Drawing limited to a visible rectangle hands over exactly the masks that reach into it, as
// they are without the limit, and renders no glyph that lies wholly outside it.
TEST(TextRender, VisibleRectanglePassesOverGlyphsOutsideIt) {
  const char *text = "8あ8f";
  for (LONG weight : {FW_NORMAL, FW_BOLD}) {
    LOGFONTA lf = MakeFont(kMsGothic, -40, weight);
    lf.lfItalic = TRUE;  // leans ink out of the glyph's cell
    const Face *face = RealizeFont(lf);
    const auto all = Draw(face, 3, 2, text);
    ASSERT_EQ(all.size(), 4u);
    std::vector<RECT> visibles = {{-100, -100, 400, 400}, {0, 0, 0, 0}, {200, 0, 300, 60}};
    for (const DrawnMask &m : all) {  // each mask's corner pixels: rounding must not lose them
      visibles.push_back(RECT{m.left, m.top, m.left + 1, m.top + 1});
      visibles.push_back(RECT{m.left + m.width - 1, m.top + m.height - 1, m.left + m.width, m.top + m.height});
    }
    for (const RECT &visible : visibles) {
      std::vector<DrawnMask> shown;
      RenderText(face, 3, 2, text, static_cast<int>(std::strlen(text)), [&](const CoverageMask &m) {
        shown.push_back(DrawnMask{m.left, m.top, m.width, m.height, {m.coverage, m.coverage + m.pitch * m.height}});
      }, &visible);
      size_t next = 0;
      for (const DrawnMask &m : all) {
        const bool meets = m.left < visible.right && m.left + m.width > visible.left && m.top < visible.bottom &&
                           m.top + m.height > visible.top;
        if (next < shown.size() && shown[next].left == m.left && shown[next].top == m.top) {
          EXPECT_EQ(shown[next].coverage, m.coverage);
          ++next;
        } else {
          EXPECT_FALSE(meets) << "lost the mask at " << m.left << "," << m.top << " seen through " << visible.left
                              << "," << visible.top;
        }
      }
      EXPECT_EQ(next, shown.size()) << "a mask drawn only with the limit";
    }
  }
  // Far off, nothing is rendered, and a glyph first drawn later is rendered then.
  const Face *fresh = RealizeFont(MakeFont(kMsGothic, -43));  // a size no other test draws
  const long before = GetEngineCounters().glyphRenders;
  const RECT away{1000, 1000, 1100, 1100};
  int calls = 0;
  RenderText(fresh, 0, 0, "2003", 4, [&](const CoverageMask &) { ++calls; }, &away);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(GetEngineCounters().glyphRenders, before);
  EXPECT_EQ(Draw(fresh, 0, 0, "2003").size(), 4u);
  EXPECT_EQ(GetEngineCounters().glyphRenders, before + 3);
}

Box OutlineBox(const std::vector<Contour> &contours) {
  Box box;
  for (const Contour &c : contours)
    for (const OutlinePoint &p : c) box.Add(p.x, p.y, p.x, p.y);
  return box;
}

TEST(TextOutline, EightLiesOnItsRenderedInk) {
  const Face *face = RealizeFont(MakeFont(kMsGothic, -19, FW_BOLD));
  std::vector<Contour> eight;
  AppendTextOutline(face, 100, 50, "8", 1, eight);
  ASSERT_EQ(eight.size(), 3u);  // the outer line and the two counters
  for (const Contour &c : eight) EXPECT_GE(c.size(), 4u);

  // The outline's bounds fall into the outermost inked pixels of the same glyph.
  const Box ink = InkBox(Draw(face, 100, 50, "8"));
  const Box outline = OutlineBox(eight);
  const int slack = 4;  // a sliver this thin may leave no coverage
  EXPECT_GE(outline.left, ink.left * 64 - slack);
  EXPECT_LE(outline.left, ink.left * 64 + 64);
  EXPECT_LE(outline.right, ink.right * 64 + slack);
  EXPECT_GE(outline.right, ink.right * 64 - 64);
  EXPECT_GE(outline.top, ink.top * 64 - slack);
  EXPECT_LE(outline.top, ink.top * 64 + 64);
  EXPECT_LE(outline.bottom, ink.bottom * 64 + slack);
  EXPECT_GE(outline.bottom, ink.bottom * 64 - 64);

  // A second 8 is the first moved by one advance.
  std::vector<Contour> eights;
  AppendTextOutline(face, 100, 50, "88", 2, eights);
  ASSERT_EQ(eights.size(), 6u);
  const int32_t advance = Width(face, "8") * 64;
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(eights[i + 3].size(), eights[i].size());
    for (size_t k = 0; k < eights[i].size(); ++k) {
      EXPECT_EQ(eights[i + 3][k].x, eights[i][k].x + advance);
      EXPECT_EQ(eights[i + 3][k].y, eights[i][k].y);
    }
  }
}

// Twice the signed area of a polygon.
int64_t SignedArea(const Contour &c) {
  int64_t area = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const OutlinePoint &a = c[i], &b = c[(i + 1) % c.size()];
    area += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
  }
  return area;
}

TEST(TextOutline, UnderlineAddsARectangleTurningLikeTheGlyphs) {
  LOGFONTA lf = MakeFont(kMsGothic, -19);
  std::vector<Contour> plain;
  AppendTextOutline(RealizeFont(lf), 0, 0, "88", 2, plain);
  lf.lfUnderline = 1;
  std::vector<Contour> underlined;
  AppendTextOutline(RealizeFont(lf), 0, 0, "88", 2, underlined);
  ASSERT_EQ(underlined.size(), plain.size() + 1);
  const Contour &bar = underlined.back();
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_EQ(bar[0].x, 0);
  EXPECT_EQ(bar[1].x, Width(RealizeFont(lf), "88") * 64);

  // Under non-zero winding the bar joins a descending stroke instead of cutting it out, so it
  // must turn the way the glyphs' outer contours do (the largest contour is an outer one).
  const Contour &outer = *std::max_element(plain.begin(), plain.end(), [](const Contour &a, const Contour &b) {
    return std::llabs(SignedArea(a)) < std::llabs(SignedArea(b));
  });
  EXPECT_EQ(SignedArea(bar) > 0, SignedArea(outer) > 0);
}

}  // namespace
}  // namespace standin::text

namespace standin::text {
namespace {

// Whether any pixel of the masks is partly covered.
bool HasPartialCoverage(const std::vector<DrawnMask> &masks) {
  for (const DrawnMask &m : masks)
    for (uint8_t value : m.coverage)
      if (value != 0 && value != 255) return true;
  return false;
}

// IPA Gothic's grid-fitting table asks for black and white from 9 to 16 pixels per em and for
// grey below and above; synthetic bold stays grey at every size.
TEST(TextRender, GridFittingTableChoosesBlackAndWhiteOrGrey) {
  const struct {
    LONG height;
    LONG weight;
    bool grey;
  } cases[] = {{-8, FW_NORMAL, true},  {-9, FW_NORMAL, false}, {-12, FW_NORMAL, false}, {-16, FW_NORMAL, false},
               {17, FW_NORMAL, false}, {-17, FW_NORMAL, true}, {-24, FW_NORMAL, true},  {-16, FW_BOLD, true},
               {-12, FW_BOLD, true}};
  for (const auto &c : cases) {
    const auto masks = Draw(RealizeFont(MakeFont(kMsGothic, c.height, c.weight)), 0, 0, "日8a");
    ASSERT_FALSE(masks.empty());
    EXPECT_EQ(HasPartialCoverage(masks), c.grey) << c.height << " weight " << c.weight;
  }
}

// Bold strokes that would reach above the cell's top are cut there, as GDI cuts them: at 13
// pixels IPA Gothic's 水, 金 and 首 rise a row above the ascent once thickened.
TEST(TextRender, BoldInkStopsAtTheCellTop) {
  const Face *bold = RealizeFont(MakeFont(kMsGothic, -13, FW_BOLD));
  const auto masks = Draw(bold, 0, 0, "水金首");
  ASSERT_EQ(masks.size(), 3u);
  EXPECT_EQ(InkBox(masks).top, 0);
}

}  // namespace
}  // namespace standin::text
