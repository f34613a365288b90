// What layout and painting create and delete, read from the stand-in's accounting.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include <memory>
#include <string>

#include "ChipHarness.h"
#include "QuadrantBitmap.h"

namespace {

struct CLiveObjects {
  int nBitmaps;
  int nFonts;
  int nBrushes;
  int nPens;
  int nDCs;
  int nRegions;

  static CLiveObjects Now() {
    return {StandinLiveGdiObjects(STANDIN_GDI_BITMAP), StandinLiveGdiObjects(STANDIN_GDI_FONT),
            StandinLiveGdiObjects(STANDIN_GDI_BRUSH),  StandinLiveGdiObjects(STANDIN_GDI_PEN),
            StandinLiveGdiObjects(STANDIN_GDI_DC),     StandinLiveGdiObjects(STANDIN_GDI_REGION)};
  }
  bool operator==(const CLiveObjects &) const = default;
};

std::ostream &operator<<(std::ostream &os, const CLiveObjects &o) {
  return os << "bitmaps " << o.nBitmaps << ", fonts " << o.nFonts << ", brushes " << o.nBrushes << ", pens "
            << o.nPens << ", DCs " << o.nDCs << ", regions " << o.nRegions;
}

CLiveObjects Plus(CLiveObjects o, int nBitmaps, int nFonts, int nBrushes, int nPens) {
  o.nBitmaps += nBitmaps;
  o.nFonts += nFonts;
  o.nBrushes += nBrushes;
  o.nPens += nPens;
  return o;
}

TEST(ChipAccounting, ZoomOffThenDestroyDeletesEachObjectOnce) {
  CQuadrantBitmap bitmap(10, 10);
  FixedToday today(2003, 6, 15);
  HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 150, NULL, NULL, NULL, NULL);
  const CLiveObjects before = CLiveObjects::Now();
  const LONG nBadDeletes = StandinGetGdiCounters().badDeletes;

  auto pChip = std::make_unique<CCalendarChip>();
  pChip->SetDefaults();
  pChip->m_nBackground = 1;
  pChip->m_strBitmapPath = bitmap.m_strPath.c_str();
  CHostChip host("0");
  for (int i = 0; i < 3; ++i) {
    pChip->Update(hWnd, &host.m_info);
    // Each layout replaces the objects of the one before.
    EXPECT_EQ(CLiveObjects::Now(), Plus(before, 1, 4, 1, 1)) << "update " << i;
  }
  pChip->Zoom(hWnd, FALSE);
  EXPECT_EQ(CLiveObjects::Now(), before);
  EXPECT_FALSE(pChip->HasGdiObjects());
  EXPECT_EQ(pChip->m_layout.m_nRows, 7) << "metrics stay";
  pChip->Zoom(hWnd, TRUE);
  EXPECT_EQ(CLiveObjects::Now(), Plus(before, 1, 4, 1, 1));
  pChip->Zoom(hWnd, FALSE);
  pChip.reset();
  EXPECT_EQ(CLiveObjects::Now(), before);
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, nBadDeletes);
  DestroyWindow(hWnd);
}

// Painting leaves nothing behind but, for a tiled or stretched bitmap, the background made for
// the client size, which the next paint of that size reuses and Zoom off releases.
TEST(ChipAccounting, PaintingCreatesNoFontMeasuresNoTextAndLeavesNothing) {
  CQuadrantBitmap bitmap(10, 10);
  struct Case {
    int nTodayStyle;
    int nBackground;
    int nPlacement;
  };
  const Case aCases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                         {5, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 1, 2}};
  for (const Case &c : aCases) {
    CChipHarness h(2003, 6, 15);
    h.m_chip.m_nTodayStyle = c.nTodayStyle;
    h.m_chip.m_nShadowDepth = 1;
    h.m_chip.m_nBackground = c.nBackground;
    h.m_chip.m_nBitmapPlacement = c.nPlacement;
    h.m_chip.m_strBitmapPath = bitmap.m_strPath.c_str();
    h.Update();
    const CLiveObjects before = CLiveObjects::Now();
    const int nPrepared = c.nBackground == 1 && c.nPlacement != 0 ? 1 : 0;
    StandinResetGdiCounters();
    for (int nPaint = 0; nPaint < 2; ++nPaint) {
      h.Paint();
      EXPECT_EQ(CLiveObjects::Now(), Plus(before, nPrepared, 0, 0, 0))
          << "today style " << c.nTodayStyle << ", background " << c.nBackground << ", placement "
          << c.nPlacement << ", paint " << nPaint;
    }
    const StandinGdiCounters counters = StandinGetGdiCounters();
    EXPECT_EQ(counters.createFontCalls, 0) << "today style " << c.nTodayStyle;
    EXPECT_EQ(counters.textExtentCalls, 0) << "today style " << c.nTodayStyle;
    EXPECT_EQ(counters.badDeletes, 0) << "today style " << c.nTodayStyle;
    h.m_chip.Zoom(h.m_hWnd, FALSE);
    EXPECT_EQ(CLiveObjects::Now(), Plus(before, c.nBackground == 1 ? -1 : 0, -4, -1, -1));
  }
}

// The background costs the chip's area, whatever the bitmap's size: one pass over the bitmap
// when the client size changes, a single copy at every other paint.
TEST(ChipAccounting, BackgroundCostsTheChipsAreaForEveryPlacement) {
  struct Case {
    int nPlacement;
    int nBitmapWidth;
    int nBitmapHeight;
  };
  const Case aCases[] = {{0, 1, 1}, {0, 3000, 5000}, {1, 1, 1}, {1, 1, 4000}, {1, 3, 2},
                         {2, 1, 1}, {2, 1, 60000}, {2, 5000, 3}};
  constexpr int kWidth = 300, kHeight = 200;
  for (const Case &c : aCases) {
    CQuadrantBitmap bitmap(c.nBitmapWidth, c.nBitmapHeight);
    CChipHarness h(2003, 6, 15, kWidth, kHeight);
    h.m_chip.m_nBackground = 1;
    h.m_chip.m_nBitmapPlacement = c.nPlacement;
    h.m_chip.m_strBitmapPath = bitmap.m_strPath.c_str();
    h.Update();
    const std::string strCase = "placement " + std::to_string(c.nPlacement) + ", bitmap " +
                                std::to_string(c.nBitmapWidth) + " x " + std::to_string(c.nBitmapHeight);
    StandinResetGdiCounters();
    h.Paint();
    const StandinGdiCounters first = StandinGetGdiCounters();
    // A copy at the origin and doublings across and down, then the prepared picture, the chip.
    EXPECT_LE(first.bitBltCalls, 24) << strCase;
    EXPECT_LE(first.stretchPixels, c.nBitmapWidth * c.nBitmapHeight + kWidth * kHeight) << strCase;
    StandinResetGdiCounters();
    h.Paint();
    const StandinGdiCounters again = StandinGetGdiCounters();
    EXPECT_LE(again.bitBltCalls, 2) << strCase;
    EXPECT_EQ(again.stretchPixels, 0) << strCase;
  }
}

TEST(ChipAccounting, LayoutGivesItsContextBack) {
  CChipHarness h(2003, 6, 15);
  h.Update();
  const int nDCs = StandinLiveGdiObjects(STANDIN_GDI_DC);
  h.Update();
  h.m_chip.Zoom(h.m_hWnd, TRUE);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_DC), nDCs);
}

// Every creation of each kind in turn fails, in the layout and in painting: nothing leaks, no
// handle is deleted twice, painting fills the whole target or leaves it alone, and the chip
// comes back whole once the objects can be had again.
TEST(ChipAccounting, EachDrawingObjectThatCannotBeHadLeavesNothingBehind) {
  CQuadrantBitmap bitmap(10, 10);
  const struct {
    int nKind;
    const char *pszKind;
  } aKinds[] = {{STANDIN_GDI_FONT, "font"},
                {STANDIN_GDI_BRUSH, "brush"},
                {STANDIN_GDI_PEN, "pen"},
                {STANDIN_GDI_BITMAP, "bitmap"},
                {STANDIN_GDI_DC, "context"}};
  for (const bool bInPainting : {false, true}) {
    for (const auto &kind : aKinds) {
      const char *pszPhase = bInPainting ? "painting" : "layout";
      int nFailed = 0;
      for (int n = 1;; ++n) {
        CChipHarness h(2003, 6, 15);
        h.m_chip.m_nBackground = 1;
        h.m_chip.m_strBitmapPath = bitmap.m_strPath.c_str();
        h.m_chip.m_nTodayStyle = 2;  // the circle: brush and pen are used
        const CLiveObjects before = CLiveObjects::Now();
        const StandinGdiCounters countersBefore = StandinGetGdiCounters();

        if (!bInPainting)
          StandinFailGdiCreateAfter(kind.nKind, n);
        h.Update();
        StandinFailGdiCreateAfter(kind.nKind, 0);
        const CPixels pixels = PaintInto(h.m_rcClient.right, h.m_rcClient.bottom, [&](HDC hDC) {
          if (bInPainting)
            StandinFailGdiCreateAfter(kind.nKind, n);
          h.m_chip.Paint(h.m_hWnd, hDC);
          StandinFailGdiCreateAfter(kind.nKind, 0);
        });
        const StandinGdiCounters counters = StandinGetGdiCounters();
        const int nUnpainted = CountNear(pixels, h.m_rcClient, kUnpainted, 0);
        EXPECT_TRUE(nUnpainted == 0 || nUnpainted == h.m_rcClient.right * h.m_rcClient.bottom)
            << pszPhase << ", " << kind.pszKind << " " << n;

        // Laid out again with everything there, the chip paints as ever.
        h.Update();
        EXPECT_TRUE(h.m_chip.HasGdiObjects()) << pszPhase << ", " << kind.pszKind << " " << n;
        EXPECT_EQ(CountNear(h.Paint(), h.m_rcClient, kUnpainted, 0), 0)
            << pszPhase << ", " << kind.pszKind << " " << n;
        h.m_chip.ReleaseGdiObjects();
        EXPECT_EQ(CLiveObjects::Now(), before) << pszPhase << ", " << kind.pszKind << " " << n;
        EXPECT_EQ(counters.badDeletes, countersBefore.badDeletes) << pszPhase << ", " << kind.pszKind << " " << n;
        if (counters.injectedFailures == countersBefore.injectedFailures)
          break;
        ++nFailed;
      }
      // The layout creates fonts, brush, pen, the bitmap and takes a context; painting takes
      // contexts and a bitmap.
      const bool bCreated = !bInPainting || kind.nKind == STANDIN_GDI_BITMAP || kind.nKind == STANDIN_GDI_DC;
      EXPECT_EQ(nFailed >= 1, bCreated) << pszPhase << ", " << kind.pszKind;
    }
  }
}

TEST(ChipAccounting, DestroyedWindowReleasesOnlyTheContextItGot) {
  CChipHarness h(2003, 6, 15);
  DestroyWindow(h.m_hWnd);
  const int nDCs = StandinLiveGdiObjects(STANDIN_GDI_DC);
  StandinResetGdiCounters();
  h.Update();
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 0);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_DC), nDCs);
}

}  // namespace
