// Reading a context back: its attributes and objects, its rows as a DIB, and its saved states.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 5;
constexpr uint8_t kSentinel = 0xEE;

COLORREF RowColour(int x, int y) { return RGB(40 * y + 10, 20 + x, 200 - 30 * y); }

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
  UINT start;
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
    std::vector<uint8_t> out(kWidth * kHeight * 4 + 16, kSentinel);
    ASSERT_EQ(GetDIBits(m_canvas.Dc(), m_canvas.Bitmap(), c.start, c.lines, out.data(), &bmi, DIB_RGB_COLORS),
              static_cast<int>(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t *p = &out[(i * kWidth + x) * 4];
        EXPECT_EQ(RGB(p[2], p[1], p[0]), RowColour(x, c.rows[i])) << "output row " << i << ", x " << x;
      }
    }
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

struct GetterCase {
  const char *name;
  std::function<DWORD(HDC, DWORD)> set;
  std::function<DWORD(HDC)> get;
  DWORD initial;  // what a fresh memory context holds
  std::vector<DWORD> values;
};

template <class T>
std::function<DWORD(HDC, DWORD)> Setter(T(WINAPI *set)(HDC, T)) {
  return [set](HDC hdc, DWORD value) { return static_cast<DWORD>(set(hdc, static_cast<T>(value))); };
}
template <class T>
std::function<DWORD(HDC)> Getter(T(WINAPI *get)(HDC)) {
  return [get](HDC hdc) { return static_cast<DWORD>(get(hdc)); };
}

const GetterCase kGetterCases[] = {
    {"text_colour", Setter<COLORREF>(SetTextColor), Getter<COLORREF>(GetTextColor), RGB(0, 0, 0),
     {RGB(1, 2, 3), RGB(250, 128, 7)}},
    {"bk_colour", Setter<COLORREF>(SetBkColor), Getter<COLORREF>(GetBkColor), RGB(255, 255, 255),
     {RGB(9, 8, 7), RGB(0, 0, 0)}},
    {"bk_mode", Setter<int>(SetBkMode), Getter<int>(GetBkMode), OPAQUE, {TRANSPARENT, OPAQUE}},
    {"text_align", Setter<UINT>(SetTextAlign), Getter<UINT>(GetTextAlign), TA_TOP,
     {TA_BASELINE | TA_CENTER, TA_BOTTOM | TA_RIGHT}},
    {"stretch_mode", Setter<int>(SetStretchBltMode), Getter<int>(GetStretchBltMode), BLACKONWHITE,
     {COLORONCOLOR, WHITEONBLACK}},
};

TEST(StateGetters, ReadBackWhatWasSetAndNothingFromADeletedContext) {
  for (const GetterCase &c : kGetterCases) {
    SCOPED_TRACE(c.name);
    HDC hdc = CreateCompatibleDC(nullptr);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(c.get(hdc), c.initial);
    for (DWORD value : c.values) {
      c.set(hdc, value);
      EXPECT_EQ(c.get(hdc), value);
    }
    ASSERT_TRUE(DeleteDC(hdc));
    EXPECT_NE(c.get(hdc), c.values.back());
  }
}

TEST(StateGetters, CurrentObjectFollowsSelection) {
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  LOGFONTA lf = MakeFont(-12, "ＭＳ ゴシック");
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
    SelectObject(hdc, original);
    EXPECT_EQ(GetCurrentObject(hdc, kind.type), original);
    EXPECT_TRUE(DeleteObject(kind.object));
  }
  ASSERT_TRUE(DeleteDC(hdc));
  EXPECT_EQ(GetCurrentObject(hdc, OBJ_BRUSH), nullptr);
}

// Three saved states told apart by their attributes and brush; RestoreDC brings one back.
class SavedStates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_canvas.IsValid());
    for (int level = 1; level <= 4; ++level) m_ahBrush[level] = CreateSolidBrush(RGB(level, 0, 0));
    for (int level = 1; level <= 3; ++level) {
      Apply(level);
      ASSERT_EQ(SaveDC(Dc()), level);
    }
    Apply(4);
  }
  void TearDown() override {
    SelectObject(Dc(), GetStockObject(WHITE_BRUSH));
    while (RestoreDC(Dc(), -1)) {
    }
    SelectObject(Dc(), GetStockObject(WHITE_BRUSH));
    for (int level = 1; level <= 4; ++level) EXPECT_TRUE(DeleteObject(m_ahBrush[level])) << level;
  }
  HDC Dc() const { return m_canvas.Dc(); }
  void Apply(int level) {
    SetTextColor(Dc(), RGB(0, level, 0));
    SetBkColor(Dc(), RGB(0, 0, level));
    SetBkMode(Dc(), level % 2 ? TRANSPARENT : OPAQUE);
    SetTextAlign(Dc(), level % 2 ? TA_BASELINE : TA_BOTTOM | TA_RIGHT);
    SelectObject(Dc(), m_ahBrush[level]);
  }
  void ExpectState(int level) const {
    EXPECT_EQ(GetTextColor(Dc()), RGB(0, level, 0));
    EXPECT_EQ(GetBkColor(Dc()), RGB(0, 0, level));
    EXPECT_EQ(GetBkMode(Dc()), level % 2 ? TRANSPARENT : OPAQUE);
    EXPECT_EQ(GetTextAlign(Dc()), level % 2 ? UINT{TA_BASELINE} : UINT{TA_BOTTOM | TA_RIGHT});
    EXPECT_EQ(GetCurrentObject(Dc(), OBJ_BRUSH), m_ahBrush[level]);
  }

  Canvas m_canvas{4, 4};
  HBRUSH m_ahBrush[5] = {};
};

TEST_F(SavedStates, RestoreByNumberOrCountingBackDropsTheLaterStates) {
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
    for (int level = c.restored + 1; level <= 3; ++level) {
      Apply(level);
      ASSERT_EQ(SaveDC(Dc()), level);
    }
    Apply(4);
  }
}

TEST_F(SavedStates, RefusesLevelsThatWereNeverSaved) {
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
  SelectClipRgn(hdc, nullptr);
  HBITMAP hbmOther = CreateCompatibleBitmap(hdc, 6, 6);
  SelectObject(hdc, hbmOther);

  ASSERT_TRUE(RestoreDC(hdc, -1));
  EXPECT_EQ(GetCurrentObject(hdc, OBJ_BITMAP), canvas.Bitmap());
  canvas.Clear(RGB(255, 255, 255));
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
  SelectObject(hdc, GetStockObject(WHITE_BRUSH));
  ASSERT_TRUE(DeleteDC(hdc));
  // The bitmap is free for another context, and both objects can go.
  HDC hdcOther = CreateCompatibleDC(nullptr);
  HGDIOBJ hOld = SelectObject(hdcOther, hbm);
  EXPECT_NE(hOld, nullptr);
  SelectObject(hdcOther, hOld);
  DeleteDC(hdcOther);
  EXPECT_TRUE(DeleteObject(hbm));
  EXPECT_TRUE(DeleteObject(hbr));
}

}  // namespace
