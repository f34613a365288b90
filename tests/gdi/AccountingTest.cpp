// The stand-in's accounting: live objects by kind, calls of CreateFontIndirectA and
// GetTextExtentPoint32A, and deletes of handles that are not live.
#include <gtest/gtest.h>
#include <standin/standin.h>
#include <windows.h>

#include <functional>

#include "BmpFiles.h"
#include "Canvas.h"
#include "DibTarget.h"
#include "HandleFaults.h"
#include "ShownColour.h"

namespace {

// One way to create an object, with the kind it must be counted under. The name becomes part of
// the test's name, so it must be unique and hold just letters, digits and underscores.
struct KindCase {
  const char *name;
  int kind;
  std::function<HGDIOBJ()> create;
};

// The context is deleted first so that the bitmap is the one object gained; left alive, it would
// raise the total over all kinds by two instead of one. The caller must delete the bitmap.
HGDIOBJ MakeDib() {
  const DibTarget target = CreateDibTarget(3, 3);
  DeleteDC(target.m_hDC);
  return target.m_hBitmap;
}

HGDIOBJ MakeFontObject() {
  LOGFONTA lf = MakeFont(kMsGothic, -12);
  return CreateFontIndirectA(&lf);
}

// The screen's context is released before returning, or it would stay in the total as a second
// live object.
HGDIOBJ MakeCompatibleBitmap() {
  HDC hdc = GetDC(nullptr);
  HGDIOBJ h = CreateCompatibleBitmap(hdc, 8, 8);
  ReleaseDC(nullptr, hdc);
  return h;
}

class LiveObjects : public ::testing::TestWithParam<KindCase> {};

// Compares with counts taken at the start, so objects already alive do not matter. Both the
// object's own kind and the total must rise by one, which also shows that creation leaves no
// helper object behind.
TEST_P(LiveObjects, CreateCountsOnceAndDeleteOnce) {
  ExpectHandleFaults(1);
  const KindCase &c = GetParam();
  const int before = StandinLiveGdiObjects(c.kind), beforeAll = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  HGDIOBJ h = c.create();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(StandinLiveGdiObjects(c.kind), before + 1);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), beforeAll + 1);
  // The reset clears the call and bad-delete counters but not the live counts: the delete that
  // follows must bring the kind back to its starting count.
  StandinResetGdiCounters();
  EXPECT_TRUE(DeleteObject(h));
  EXPECT_EQ(StandinLiveGdiObjects(c.kind), before);
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 0);
  // The second delete of the same handle fails and is counted, as a handle fault too.
  const LONG nFaults = StandinHandleFaults();
  EXPECT_FALSE(DeleteObject(h));
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 1);
  EXPECT_EQ(StandinHandleFaults(), nFaults + 1);
  // A refused delete must not lower the count a second time, which would leave it at before - 1.
  EXPECT_EQ(StandinLiveGdiObjects(c.kind), before);
}

// The two bitmap rows share a kind, so both ways of creating one must land in the same count. The
// casts to HGDIOBJ give the lambdas the return type that create expects.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LiveObjects,
    ::testing::Values(KindCase{"compatible_bitmap", STANDIN_GDI_BITMAP, MakeCompatibleBitmap},
                      KindCase{"dib_section", STANDIN_GDI_BITMAP, MakeDib},
                      KindCase{"font", STANDIN_GDI_FONT, MakeFontObject},
                      KindCase{"brush", STANDIN_GDI_BRUSH, [] { return HGDIOBJ(CreateSolidBrush(RGB(1, 2, 3))); }},
                      KindCase{"pen", STANDIN_GDI_PEN, [] { return HGDIOBJ(CreatePen(PS_SOLID, 0, 0)); }},
                      KindCase{"region", STANDIN_GDI_REGION, [] { return HGDIOBJ(CreateRectRgn(0, 0, 4, 4)); }}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(Accounting, ContextsCountUntilDeletedOrReleased) {
  // The two faults are the second DeleteDC of memory and the second ReleaseDC of screen below.
  ExpectHandleFaults(2);
  const int before = StandinLiveGdiObjects(STANDIN_GDI_DC);
  HDC memory = CreateCompatibleDC(nullptr);
  HDC screen = GetDC(nullptr);
  HWND hwnd = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HDC window = GetDC(hwnd);
  // The three are the memory, screen and window contexts.
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_DC), before + 3);
  StandinResetGdiCounters();
  EXPECT_FALSE(DeleteDC(window));  // a window's context goes back by ReleaseDC
  EXPECT_EQ(ReleaseDC(hwnd, window), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_DC), before);
  // The refused DeleteDC on the window's context is no bad delete, and it left the context live
  // for ReleaseDC to return.
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 0);
  // Contexts gone are handle faults; a null handle is refused, but is none.
  const LONG nFaults = StandinHandleFaults();
  EXPECT_FALSE(DeleteDC(memory));
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
  EXPECT_EQ(StandinHandleFaults(), nFaults + 2);
  EXPECT_FALSE(DeleteObject(nullptr));
  // The three are the repeated DeleteDC, the repeated ReleaseDC and the null DeleteObject. The
  // null handle therefore counts as a bad delete, though the fault count stays at two.
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 3);
  EXPECT_EQ(StandinHandleFaults(), nFaults + 2);
  DestroyWindow(hwnd);
}

TEST(Accounting, StockObjectsAndTheDefaultBitmapNeverCount) {
  const int before = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  StandinResetGdiCounters();
  // Deleting a stock object reports success, yet changes neither the live counts nor badDeletes.
  for (int index : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, SYSTEM_FONT}) EXPECT_TRUE(DeleteObject(GetStockObject(index)));
  HDC hdc = CreateCompatibleDC(nullptr);
  HBITMAP empty = CreateCompatibleBitmap(hdc, 0, 0);  // the shared 1 × 1 bitmap
  ASSERT_NE(empty, nullptr);
  // The one object more is the memory context; the shared bitmap adds nothing, and deleting it
  // below takes nothing away.
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), before + 1);
  EXPECT_TRUE(DeleteObject(empty));
  DeleteDC(hdc);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), before);
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 0);
}

TEST(Accounting, CountsFontCreationAndMeasuringCalls) {
  HDC hdc = CreateCompatibleDC(nullptr);
  StandinResetGdiCounters();
  HGDIOBJ font = MakeFontObject();
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
  HGDIOBJ old = SelectObject(hdc, font);
  SIZE size{};
  GetTextExtentPoint32A(hdc, "88", 2, &size);
  GetTextExtentPoint32A(hdc, "8", 1, &size);
  TextOutA(hdc, 0, 0, "88", 2);  // drawing is not measuring
  StandinGdiCounters counters = StandinGetGdiCounters();
  // Calls are counted, not successes: MakeFontObject makes one and the refused null call the
  // other.
  EXPECT_EQ(counters.createFontCalls, 2);
  EXPECT_EQ(counters.textExtentCalls, 2);
  StandinResetGdiCounters();
  counters = StandinGetGdiCounters();
  EXPECT_EQ(counters.createFontCalls, 0);
  EXPECT_EQ(counters.textExtentCalls, 0);
  EXPECT_EQ(counters.badDeletes, 0);
  // The old font goes back first, so that the new one is no longer selected when it is deleted.
  SelectObject(hdc, old);
  DeleteObject(font);
  DeleteDC(hdc);
}

// The refused delete must leave the bitmap live and usable, not merely marked for later: the count
// stays one up and a pixel can still be written and read back.
TEST(Accounting, SelectedBitmapCannotBeDeleted) {
  ExpectHandleFaults(1);
  HDC hdc = CreateCompatibleDC(nullptr);
  const int before = StandinLiveGdiObjects(STANDIN_GDI_BITMAP);
  HBITMAP hbm = CreateCompatibleBitmap(hdc, 2, 2);
  HGDIOBJ old = SelectObject(hdc, hbm);
  EXPECT_FALSE(DeleteObject(hbm));
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_BITMAP), before + 1);
  SetPixel(hdc, 1, 1, RGB(9, 8, 7));  // still there to draw on
  EXPECT_EQ(Shown(GetPixel(hdc, 1, 1)), Shown(RGB(9, 8, 7)));
  // Selecting the old bitmap frees hbm from the context, and the same delete now succeeds.
  SelectObject(hdc, old);
  EXPECT_TRUE(DeleteObject(hbm));
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_BITMAP), before);
  DeleteDC(hdc);
}

TEST(Accounting, LoadedBitmapIsOneLiveBitmap) {
  const int bitmaps = StandinLiveGdiObjects(STANDIN_GDI_BITMAP), all = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  bmpfiles::TempFile good("accounted", bmpfiles::Build(bmpfiles::Layout{"", 3, 3, 24}));
  HBITMAP hbm = bmpfiles::LoadBmpFile(good.Path());
  ASSERT_NE(hbm, nullptr);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_BITMAP), bitmaps + 1);
  // The total rises by one as well, so loading leaves no context or other counted object behind.
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), all + 1);
  DeleteObject(hbm);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), all);
}

}  // namespace
