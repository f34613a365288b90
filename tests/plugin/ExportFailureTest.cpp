// The module's exports with each allocation they make failing in turn, as when memory runs out:
// nothing thrown inside reaches the host, the host gets the result the export allows for a
// failure, and nothing is left behind.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include <cstring>
#include <vector>

#include "AllocationProbe.h"
#include "ChipHarness.h"
#include "DistinctSettings.h"
#include "SettingsComparison.h"
#include "plugin/Exports.h"

namespace {

class ExportFailureTest : public ::testing::Test {
 protected:
  ExportFailureTest()
      : m_today(2003, 11, 3),
        m_hWnd(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 260, 200, NULL, NULL, NULL, NULL)),
        m_nLiveObjects(StandinLiveGdiObjects(STANDIN_GDI_ALL)),
        m_nLiveBlocks(StandinLiveGlobalBlocks()) {}
  ~ExportFailureTest() override {
    EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), m_nLiveObjects);
    EXPECT_EQ(StandinLiveGlobalBlocks(), m_nLiveBlocks);
    DestroyWindow(m_hWnd);
  }

  // Runs call(n) for n = 1, 2, … until a run makes no allocation fail; call runs the export
  // through WithFailure(n, …). check sees whether that run failed one.
  template <typename TCall, typename TCheck>
  void ForEachFailingAllocation(TCall call, TCheck check) {
    for (int n = 1;; ++n) {
      const int nFailedBefore = FailedAllocations();
      call(n);
      const bool bFailed = FailedAllocations() != nFailedBefore;
      check(bFailed, n);
      if (!bFailed) {
        EXPECT_GT(n, 1) << "the call allocates";
        return;
      }
    }
  }

  template <typename TBody>
  static void WithFailure(int n, TBody body) {
    FailAllocationAfter(n);
    body();
    FailAllocationAfter(0);
  }

  std::vector<BYTE> SavedBlock(CCalendarChip *pChip) {
    HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_EQ(GetSaveData(pChip, 0, &hData), 1);
    const BYTE *pb = static_cast<const BYTE *>(GlobalLock(hData));
    std::vector<BYTE> ab(pb, pb + GlobalSize(hData) - 4);
    GlobalUnlock(hData);
    GlobalFree(hData);
    return ab;
  }

  // Paints through DrawChip, the n-th allocation of that call failing (none for 0).
  int UnpaintedPixels(CCalendarChip *pChip, int nFailAfter = 0) {
    const CPixels pixels = PaintInto(260, 200, [&](HDC hDC) {
      WithFailure(nFailAfter, [&] { EXPECT_EQ(DrawChip(pChip, m_hWnd, hDC), 0); });
    });
    return CountNear(pixels, RECT{0, 0, 260, 200}, kUnpainted, 0);
  }

  FixedToday m_today;
  HWND m_hWnd;
  int m_nLiveObjects;
  int m_nLiveBlocks;
};

TEST_F(ExportFailureTest, InitializeChipGivesANullChipOrAWholeOne) {
  CHostChip host("+1");
  CCalendarChip *pChip = NULL;
  ForEachFailingAllocation(
      [&](int n) {
        pChip = reinterpret_cast<CCalendarChip *>(&host);  // whatever the host left there
        WithFailure(n, [&] { EXPECT_EQ(InitializeChip(&pChip, m_hWnd, &host.m_info), 0); });
      },
      [&](bool bFailed, int n) {
        if (pChip == NULL) {
          EXPECT_TRUE(bFailed) << n;
          return;
        }
        EXPECT_EQ(UnpaintedPixels(pChip), 0) << n;
        EXPECT_EQ(UnInitializeChip(pChip), 0);
      });
}

TEST_F(ExportFailureTest, UpdateTakesTheWholeNewBlockOrLeavesTheChipAsItWas) {
  CCalendarSettings settings;
  settings.SetDefaults();
  CHostChip original("0");
  original.SetBlock(SaveStream(settings));
  SetDistinctSettings(settings);
  CHostChip changed("+1");
  changed.SetBlock(SaveStream(settings));

  CCalendarChip *pChip = NULL;
  ASSERT_EQ(InitializeChip(&pChip, m_hWnd, &changed.m_info), 0);
  ASSERT_NE(pChip, nullptr);
  const std::vector<BYTE> abChanged = SavedBlock(pChip);
  EXPECT_EQ(Update(pChip, m_hWnd, &original.m_info), TRUE);
  const std::vector<BYTE> abOriginal = SavedBlock(pChip);
  ASSERT_NE(abOriginal, abChanged);

  ForEachFailingAllocation(
      [&](int n) { WithFailure(n, [&] { EXPECT_EQ(Update(pChip, m_hWnd, &changed.m_info), TRUE); }); },
                           [&](bool bFailed, int n) {
                             // A failure the platform answers with a null object still updates.
                             const std::vector<BYTE> abAfter = SavedBlock(pChip);
                             EXPECT_TRUE(abAfter == abChanged || (bFailed && abAfter == abOriginal)) << n;
                             // Painting lays out again where the failed update left no objects.
                             EXPECT_EQ(UnpaintedPixels(pChip), 0) << n;
                             EXPECT_EQ(Update(pChip, m_hWnd, &original.m_info), TRUE);
                           });
  EXPECT_EQ(UnInitializeChip(pChip), 0);
}

TEST_F(ExportFailureTest, GetSaveDataWritesTheWholeBlockOrLeavesTheHostsAlone) {
  CHostChip host("0");
  CCalendarChip *pChip = NULL;
  ASSERT_EQ(InitializeChip(&pChip, m_hWnd, &host.m_info), 0);
  const std::vector<BYTE> abWhole = SavedBlock(pChip);
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 16);
  int nResult = 0;
  ForEachFailingAllocation(
      [&](int n) {
        hData = GlobalReAlloc(hData, 16, GMEM_MOVEABLE);
        std::memset(GlobalLock(hData), 0x77, 16);
        GlobalUnlock(hData);
        WithFailure(n, [&] { nResult = GetSaveData(pChip, 0, &hData); });
      },
      [&](bool bFailed, int n) {
        ASSERT_NE(hData, nullptr);
        const BYTE *pb = static_cast<const BYTE *>(GlobalLock(hData));
        if (nResult == 0) {
          EXPECT_TRUE(bFailed) << n;
          ASSERT_EQ(GlobalSize(hData), 16u) << n;
          EXPECT_EQ(std::vector<BYTE>(pb, pb + 16), std::vector<BYTE>(16, 0x77)) << n;
        } else {
          ASSERT_EQ(GlobalSize(hData), abWhole.size() + 4) << n;
          EXPECT_EQ(std::vector<BYTE>(pb, pb + abWhole.size()), abWhole) << n;
        }
        GlobalUnlock(hData);
      });
  GlobalFree(hData);
  EXPECT_EQ(UnInitializeChip(pChip), 0);
}

TEST_F(ExportFailureTest, DrawChipAndZoomPaintWholeOrNotAtAll) {
  CHostChip host("0");
  CCalendarChip *pChip = NULL;
  ASSERT_EQ(InitializeChip(&pChip, m_hWnd, &host.m_info), 0);
  int nUnpainted = 0;
  // After Zoom off, DrawChip lays out again: every allocation of a layout and a paint.
  ForEachFailingAllocation(
      [&](int n) {
        Zoom(pChip, m_hWnd, FALSE);
        nUnpainted = UnpaintedPixels(pChip, n);
      },
      [&](bool, int n) { EXPECT_TRUE(nUnpainted == 0 || nUnpainted == 260 * 200) << n; });
  ForEachFailingAllocation([&](int n) { WithFailure(n, [&] { Zoom(pChip, m_hWnd, TRUE); }); },
                           [&](bool, int n) { EXPECT_EQ(UnpaintedPixels(pChip), 0) << n; });
  EXPECT_EQ(UnInitializeChip(pChip), 0);
}

}  // namespace
