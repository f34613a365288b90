// Reading a context back: its attributes and objects, its rows as a DIB, and its saved states.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DcAttributes.h"
#include "ShownColour.h"

namespace {

// Exercises a GDI device context and compares what the API reports with what was put in. DibRows
// paints a 3 by 5 canvas and copies its rows out with GetDIBits; the getter tests set attributes
// or select objects and read them back. SavedStates and the SaveDc tests stack states with SaveDC
// and return to them with RestoreDC. Saved levels count from 1 in each context, so those tests
// depend on the exact order of saves and restores.
constexpr int kWidth = 3;
constexpr int kHeight = 5;
// Fills output buffers beforehand, so a byte that GetDIBits should have left alone can be told
// from one it wrote.
constexpr uint8_t kSentinel = 0xEE;

// Pixel (2, 4) gives RGB(170, 22, 80) and pixel (0, 0) RGB(10, 20, 200). Rows differ in red and
// blue, columns in green, and no row has equal red and blue, so swapped rows, columns or channels
// all change the colour.
COLORREF RowColour(int x, int y) { return RGB(40 * y + 10, 20 + x, 200 - 30 * y); }

// A positive height asks for bottom-up rows, a negative one for top-down. At 32 bits per pixel a
// row is 3 * 4 = 12 bytes with no padding, which the offsets in the tests rely on.
BITMAPINFO Request(LONG height) {
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = kWidth;
  bmi.bmiHeader.biHeight = height;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  return bmi;
}

// A canvas whose every pixel has its own colour, drawn through the context.
class DibRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_canvas.IsValid());
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) SetPixel(m_canvas.Dc(), x, y, RowColour(x, y));
    }
  }
  Canvas m_canvas{kWidth, kHeight};
};

struct RowsCase {
  const char *name;
  LONG height;  // of the requested DIB: negative is top-down
  // Counted in the DIB's own order: start 1 with 2 lines means rows 3, 2 when bottom-up but rows
  // 2, 3 when top-down.
  UINT start;
  // May reach past the image: from start 3, a request for 9 lines yields the 2 that remain.
  UINT lines;
  std::vector<int> rows;  // the bitmap row expected in each output row, first in memory first
};

const RowsCase kRowsCases[] = {
    {"bottom_up_all", kHeight, 0, kHeight, {4, 3, 2, 1, 0}},
    {"bottom_up_middle", kHeight, 1, 2, {3, 2}},
    {"bottom_up_past_the_top", kHeight, 3, 9, {1, 0}},
    {"top_down_all", -kHeight, 0, kHeight, {0, 1, 2, 3, 4}},
    {"top_down_middle", -kHeight, 1, 2, {2, 3}},
    {"top_down_past_the_top", -kHeight, 3, 9, {0, 1}},
};

TEST_F(DibRows, CopiesTheScanLinesAskedForInTheDibsOrder) {
  for (const RowsCase &c : kRowsCases) {
    SCOPED_TRACE(c.name);
    BITMAPINFO bmi = Request(c.height);
    // The image takes 60 bytes; the 16 spare ones catch an overrun even when all five rows are
    // copied.
    std::vector<uint8_t> out(kWidth * kHeight * 4 + 16, kSentinel);
    ASSERT_EQ(GetDIBits(m_canvas.Dc(), m_canvas.Bitmap(), c.start, c.lines, out.data(), &bmi, DIB_RGB_COLORS),
              static_cast<int>(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
      for (int x = 0; x < kWidth; ++x) {
        // A 32-bit BI_RGB pixel lies in memory as blue, green, red and an unused byte, hence the
        // reversed indices below. Output row 1, x 2 starts at byte (3 + 2) * 4 = 20.
        const uint8_t *p = &out[(i * kWidth + x) * 4];
        EXPECT_EQ(Shown(RGB(p[2], p[1], p[0])), Shown(RowColour(x, c.rows[i]))) << "output row " << i << ", x " << x;
      }
    }
    // With two rows copied, bytes 24 to 75 must still hold the sentinel.
    for (size_t n = c.rows.size() * kWidth * 4; n < out.size(); ++n) ASSERT_EQ(out[n], kSentinel) << n;
  }
}

TEST_F(DibRows, WithoutBitsDescribesTheImageAndWritesNothingElse) {
  for (LONG height : {LONG{kHeight}, LONG{-kHeight}}) {
    BITMAPINFO bmi = Request(height);
    EXPECT_NE(GetDIBits(m_canvas.Dc(), m_canvas.Bitmap(), 0, kHeight, nullptr, &bmi, DIB_RGB_COLORS), 0) << height;
    EXPECT_EQ(bmi.bmiHeader.biSizeImage, DWORD{kWidth * kHeight * 4}) << height;
    EXPECT_EQ(bmi.bmiHeader.biWidth, kWidth);
    EXPECT_EQ(bmi.bmiHeader.biHeight, height);
    EXPECT_EQ(bmi.bmiHeader.biBitCount, 32);
  }
}

TEST_F(DibRows, RefusesABadContextOrBitmap) {
  HDC hdcGone = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(hdcGone));
  HBITMAP hbmGone = CreateCompatibleBitmap(m_canvas.Dc(), kWidth, kHeight);
  ASSERT_TRUE(DeleteObject(hbmGone));
  // Each entry spoils one argument and keeps the other valid, so a refusal can only come from the
  // spoiled one.
  const struct {
    HDC hdc;
    HBITMAP hbm;
  } kBad[] = {{nullptr, m_canvas.Bitmap()}, {hdcGone, m_canvas.Bitmap()}, {m_canvas.Dc(), nullptr},
              {m_canvas.Dc(), hbmGone}};
  for (const auto &bad : kBad) {
    BITMAPINFO bmi = Request(-kHeight);
    std::vector<uint8_t> out(kWidth * kHeight * 4, kSentinel);
    EXPECT_EQ(GetDIBits(bad.hdc, bad.hbm, 0, kHeight, out.data(), &bmi, DIB_RGB_COLORS), 0);
    EXPECT_EQ(out, std::vector<uint8_t>(out.size(), kSentinel));
  }
}

TEST(StateGetters, ReadBackWhatWasSetAndNothingFromADeletedContext) {
  for (const DcAttribute &c : DcAttributes()) {
    if (!c.get) continue;
    SCOPED_TRACE(c.name);
    HDC hdc = CreateCompatibleDC(nullptr);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(c.get(hdc), c.initial);
    // Two values, so that a getter returning a constant cannot pass.
    for (DWORD value : {c.first, c.second}) {
      c.set(hdc, value);
      EXPECT_EQ(c.get(hdc), value);
    }
    ASSERT_TRUE(DeleteDC(hdc));
    // Only the last value set is ruled out, because getters need not share one failure value.
    EXPECT_NE(c.get(hdc), c.second);
  }
}

TEST(StateGetters, CurrentObjectFollowsSelection) {
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  LOGFONTA lf = MakeFont(kMsGothic, -12);
  const struct {
    UINT type;
    HGDIOBJ object;
  } kKinds[] = {{OBJ_FONT, CreateFontIndirectA(&lf)},
                {OBJ_BRUSH, CreateSolidBrush(RGB(1, 2, 3))},
                {OBJ_PEN, CreatePen(PS_SOLID, 0, RGB(1, 2, 3))},
                {OBJ_BITMAP, CreateCompatibleBitmap(hdc, 4, 4)}};
  for (const auto &kind : kKinds) {
    SCOPED_TRACE(kind.type);
    ASSERT_NE(kind.object, nullptr);
    HGDIOBJ original = GetCurrentObject(hdc, kind.type);
    EXPECT_NE(original, nullptr);
    EXPECT_EQ(SelectObject(hdc, kind.object), original);
    EXPECT_EQ(GetCurrentObject(hdc, kind.type), kind.object);
    // The original goes back in first: GDI does not delete a pen, brush, font or bitmap properly
    // while a context holds it.
    SelectObject(hdc, original);
    EXPECT_EQ(GetCurrentObject(hdc, kind.type), original);
    EXPECT_TRUE(DeleteObject(kind.object));
  }
  ASSERT_TRUE(DeleteDC(hdc));
  EXPECT_EQ(GetCurrentObject(hdc, OBJ_BRUSH), nullptr);
}

// Three saved states, told apart by their brush, their attributes alternating; RestoreDC brings
// one back whole.
class SavedStates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_canvas.IsValid());
    for (int level = 1; level <= 4; ++level) m_ahBrush[level] = CreateSolidBrush(RGB(level, 0, 0));
    for (int level = 1; level <= 3; ++level) {
      Apply(level);
      ASSERT_EQ(SaveDC(Dc()), level);
    }
    // The fourth state is current but never saved, so a restore to any level has something to
    // replace.
    Apply(4);
  }
  // Every brush must be out of the context before it is deleted. Each RestoreDC(-1) pops one state
  // and selects that state's brush again, until none is left and the call fails; the stock brush
  // is therefore selected once more after the loop.
  void TearDown() override {
    SelectObject(Dc(), GetStockObject(WHITE_BRUSH));
    while (RestoreDC(Dc(), -1)) {
    }
    SelectObject(Dc(), GetStockObject(WHITE_BRUSH));
    for (int level = 1; level <= 4; ++level) EXPECT_TRUE(DeleteObject(m_ahBrush[level])) << level;
  }
  HDC Dc() const { return m_canvas.Dc(); }
  // Levels 1 and 3 share the first values, 2 and 4 the second. Neighbouring levels thus differ in
  // their attributes, and the brush separates the rest.
  static DWORD ValueAt(const DcAttribute &attribute, int level) { return level % 2 ? attribute.first : attribute.second; }
  void Apply(int level) {
    for (const DcAttribute &attribute : DcAttributes()) attribute.set(Dc(), ValueAt(attribute, level));
    SelectObject(Dc(), m_ahBrush[level]);
  }
  void ExpectState(int level) const {
    for (const DcAttribute &attribute : DcAttributes()) {
      if (attribute.get) {
        EXPECT_EQ(attribute.get(Dc()), ValueAt(attribute, level)) << attribute.name;
      }
    }
    EXPECT_EQ(GetCurrentObject(Dc(), OBJ_BRUSH), m_ahBrush[level]);
  }

  Canvas m_canvas{4, 4};
  // Indexed by level, 1 to 4; slot 0 stays null.
  HBRUSH m_ahBrush[5] = {};
};

TEST_F(SavedStates, RestoreByNumberOrCountingBackDropsTheLaterStates) {
  // Negative arguments count back from the newest save: with three saved, -1 is level 3 and -3 is
  // level 1.
  const struct {
    int argument;
    int restored;
  } kCases[] = {{-1, 3}, {-2, 2}, {-3, 1}, {3, 3}, {2, 2}, {1, 1}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.argument);
    ASSERT_TRUE(RestoreDC(Dc(), c.argument));
    ExpectState(c.restored);
    // The restored state and every later one are gone: the next save takes the restored level.
    EXPECT_EQ(SaveDC(Dc()), c.restored);
    // Rebuilds the three levels for the next case. After -2, the save above has put level 2 back,
    // so only level 3 is applied and saved here before state 4 becomes current again.
    for (int level = c.restored + 1; level <= 3; ++level) {
      Apply(level);
      ASSERT_EQ(SaveDC(Dc()), level);
    }
    Apply(4);
  }
}

TEST_F(SavedStates, RefusesLevelsThatWereNeverSaved) {
  // With three levels saved, 4 and -4 are the nearest misses on either side. A refusal must leave
  // the current state untouched.
  for (int argument : {0, 4, -4, 100, -100}) {
    EXPECT_FALSE(RestoreDC(Dc(), argument)) << argument;
    ExpectState(4);
  }
  EXPECT_FALSE(RestoreDC(nullptr, -1));
  EXPECT_EQ(SaveDC(nullptr), 0);
}

TEST(SaveDc, RestoresTheClipAndTheBitmapDrawnInto) {
  Canvas canvas(6, 6);
  ASSERT_TRUE(canvas.IsValid());
  HDC hdc = canvas.Dc();
  const COLORREF kInk = RGB(10, 120, 230);
  Selected brush(hdc, CreateSolidBrush(kInk));
  Selected pen(hdc, CreatePen(PS_SOLID, 1, kInk));
  HRGN hrgn = CreateRectRgn(1, 1, 3, 3);
  const RECT kClip{1, 1, 3, 3};

  ASSERT_EQ(SaveDC(hdc), 1);  // no clip
  SelectClipRgn(hdc, hrgn);
  ASSERT_EQ(SaveDC(hdc), 2);  // clipped
  // Both the clip and the bitmap now differ from level 2, so the next restore has to bring back
  // each of them.
  SelectClipRgn(hdc, nullptr);
  HBITMAP hbmOther = CreateCompatibleBitmap(hdc, 6, 6);
  SelectObject(hdc, hbmOther);

  ASSERT_TRUE(RestoreDC(hdc, -1));
  EXPECT_EQ(GetCurrentObject(hdc, OBJ_BITMAP), canvas.Bitmap());
  canvas.Clear(RGB(255, 255, 255));
  // Pen and brush share one colour, so outline and interior count alike: the 2 by 2 clip lets 4
  // pixels through, and without a clip all 36 are inked.
  Rectangle(hdc, 0, 0, 6, 6);
  EXPECT_EQ(canvas.Count(kClip, kInk), 4);
  EXPECT_EQ(canvas.CountOtherOutside(kClip, RGB(255, 255, 255)), 0);

  ASSERT_TRUE(RestoreDC(hdc, 1));
  canvas.Clear(RGB(255, 255, 255));
  Rectangle(hdc, 0, 0, 6, 6);
  EXPECT_EQ(canvas.Count(canvas.All(), kInk), 36);

  EXPECT_TRUE(DeleteObject(hbmOther));  // no longer selected anywhere
  EXPECT_TRUE(DeleteObject(hrgn));
}

TEST(SaveDc, DeletingTheContextReleasesWhatItsSavedStatesHeld) {
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  HBITMAP hbm = CreateCompatibleBitmap(hdc, 4, 4);
  HBRUSH hbr = CreateSolidBrush(RGB(1, 2, 3));
  SelectObject(hdc, hbm);
  SelectObject(hdc, hbr);
  ASSERT_EQ(SaveDC(hdc), 1);
  // From here only the saved state refers to the brush, while the bitmap is held by the current
  // state as well.
  SelectObject(hdc, GetStockObject(WHITE_BRUSH));
  ASSERT_TRUE(DeleteDC(hdc));
  // The bitmap is free for another context, and both objects can go.
  HDC hdcOther = CreateCompatibleDC(nullptr);
  // A bitmap can be selected into one context at a time, so success here shows that the deleted
  // context let go of it.
  HGDIOBJ hOld = SelectObject(hdcOther, hbm);
  EXPECT_NE(hOld, nullptr);
  SelectObject(hdcOther, hOld);
  DeleteDC(hdcOther);
  EXPECT_TRUE(DeleteObject(hbm));
  EXPECT_TRUE(DeleteObject(hbr));
}

}  // namespace
