// Lines measured as the sum of their characters, against the system's measure of the whole.
#include <gtest/gtest.h>

#include "TestFont.h"
#include "render/CharWidthCache.h"

namespace {

// Both measures run through one memory DC: the cache's Measure and, in Whole, a single
// GetTextExtentPoint32A call. Select comes before either, because it puts the font into the DC and
// gives the cache the same LOGFONT; the tests then compare the two results.
class CharWidthCacheTest : public ::testing::Test {
 protected:
  CharWidthCacheTest() : m_hDC(CreateCompatibleDC(NULL)) {}
  ~CharWidthCacheTest() override {
    // GDI does not delete a font while a DC holds it, so the first object goes back in before
    // DeleteObject.
    SelectObject(m_hDC, m_hOld);
    if (m_hFont) DeleteObject(m_hFont);
    DeleteDC(m_hDC);
  }
  void Select(const LOGFONT &lf) {
    HFONT hFont = CreateFontIndirectA(&lf);
    HGDIOBJ hPrevious = SelectObject(m_hDC, hFont);
    // Only the first call sees the DC's original object; later calls get back the fixture's
    // previous font, which the next line deletes.
    if (!m_hOld) m_hOld = hPrevious;
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = hFont;
    m_cache.SetFont(lf);
  }
  SIZE Whole(const char *psz) const {
    SIZE size = {};
    GetTextExtentPoint32A(m_hDC, psz, static_cast<int>(strlen(psz)), &size);
    return size;
  }

  HDC m_hDC;
  HGDIOBJ m_hOld = NULL;
  HFONT m_hFont = NULL;
  CCharWidthCache m_cache;
};

// One cache goes through 2 faces x 4 heights x 2 weights = 16 fonts, so widths left from the font
// before would show too.
TEST_F(CharWidthCacheTest, LinesMeasureAsTheSystemMeasuresThem) {
  const char *const apszLines[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口", "1/1", "12/30", "閏12/30", "閏2/1", "7/19"};
  for (const char *pszFace : {kMsGothic, kMsPGothic}) {
    for (LONG lfHeight : {-9, -10, 11, -14}) {
      for (LONG lfWeight : {FW_NORMAL, FW_BOLD}) {
        Select(MakeFont(pszFace, lfHeight, lfWeight));
        for (const char *pszLine : apszLines) {
          const SIZE size = m_cache.Measure(m_hDC, pszLine);
          const SIZE whole = Whole(pszLine);
          EXPECT_EQ(size.cx, whole.cx) << pszFace << " " << lfHeight << " " << lfWeight << " " << pszLine;
          EXPECT_EQ(size.cy, whole.cy) << pszFace << " " << lfHeight << " " << lfWeight << " " << pszLine;
        }
      }
    }
  }
}

TEST_F(CharWidthCacheTest, AnotherFontForgetsTheWidthsOfTheLast) {
  Select(MakeFont(kMsGothic, -9));
  const LONG nSmall = m_cache.Measure(m_hDC, "閏12/30").cx;
  Select(MakeFont(kMsGothic, -18));
  EXPECT_EQ(m_cache.Measure(m_hDC, "閏12/30").cx, Whole("閏12/30").cx);
  // Shows that the two sizes really differ; otherwise stale widths could pass the check above.
  EXPECT_GT(Whole("閏12/30").cx, nSmall);
  // A lead byte at the end of a damaged text counts as a character of its own.
  EXPECT_EQ(m_cache.Measure(m_hDC, CString("1\x90")).cx, Whole("1").cx + Whole("\x90").cx);
  EXPECT_EQ(m_cache.Measure(m_hDC, "").cx, 0);
}

}  // namespace
