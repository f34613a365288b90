// Selecting objects into contexts: the previous object comes back, a bitmap lives in one memory
// context at a time, stock objects stay, deleted handles are refused.
#include <gtest/gtest.h>
#include <windows.h>

#include "Canvas.h"
#include "DibTarget.h"

namespace {

// These tests follow handles through SelectObject, which returns the object it displaces, or null
// when it refuses. That return value is the main evidence, and it is also what must be selected
// again before the test's own object is deleted. Later tests read object descriptions back with
// GetObjectA and check which headers CreateDIBSection turns down. Contexts and objects are made
// afresh in each test, so no state passes between them.
TEST(Selection, EachKindReturnsThePreviousObject) {
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  LOGFONTA lf = MakeFont(kMsGothic, -12);
  struct {
    const char *name;
    HGDIOBJ first, second;
  } kinds[] = {
      {"font", CreateFontIndirectA(&lf), CreateFontIndirectA(&lf)},
      {"brush", CreateSolidBrush(RGB(1, 2, 3)), CreateSolidBrush(RGB(4, 5, 6))},
      {"pen", CreatePen(PS_SOLID, 0, RGB(1, 2, 3)), CreatePen(PS_NULL, 0, 0)},
      {"bitmap", CreateCompatibleBitmap(hdc, 4, 4), CreateCompatibleBitmap(hdc, 5, 5)},
  };
  for (const auto &kind : kinds) {
    ASSERT_NE(kind.first, nullptr) << kind.name;
    ASSERT_NE(kind.second, nullptr) << kind.name;
    // The original is kept because selecting it again is what frees both new objects: the context
    // goes from original to first to second and back to original.
    HGDIOBJ original = SelectObject(hdc, kind.first);
    EXPECT_NE(original, nullptr) << kind.name;
    EXPECT_EQ(SelectObject(hdc, kind.second), kind.first) << kind.name;
    EXPECT_EQ(SelectObject(hdc, original), kind.second) << kind.name;
    // Neither object is selected at this point, so both deletions are expected to succeed.
    EXPECT_TRUE(DeleteObject(kind.first)) << kind.name;
    EXPECT_TRUE(DeleteObject(kind.second)) << kind.name;
  }
  EXPECT_TRUE(DeleteDC(hdc));
}

TEST(Selection, FreshMemoryContextHoldsAOnePixelBitmap) {
  HDC hdc = CreateCompatibleDC(nullptr);
  HBITMAP hbm = CreateCompatibleBitmap(hdc, 3, 3);
  HGDIOBJ original = SelectObject(hdc, hbm);
  BITMAP bm{};
  // On success GetObjectA returns the number of bytes it wrote, so equality with the structure's
  // size shows that bm was filled completely.
  ASSERT_EQ(GetObjectA(original, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  SelectObject(hdc, original);
  DeleteObject(hbm);
  DeleteDC(hdc);
}

TEST(Selection, BitmapBelongsToOneContextAtATime) {
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  HBITMAP hbm = CreateCompatibleBitmap(first, 4, 4);
  HGDIOBJ firstOriginal = SelectObject(first, hbm);
  ASSERT_NE(firstOriginal, nullptr);
  // While the first context holds the bitmap the second gets null and keeps the bitmap it had.
  EXPECT_EQ(SelectObject(second, hbm), nullptr);
  EXPECT_EQ(SelectObject(first, hbm), hbm);  // again into its own context is fine
  SelectObject(first, firstOriginal);
  HGDIOBJ secondOriginal = SelectObject(second, hbm);
  EXPECT_NE(secondOriginal, nullptr);
  // Deleting the context sets the bitmap free as well.
  EXPECT_TRUE(DeleteDC(second));
  // The bitmap was never deselected from the second context; that the first accepts it now shows
  // that DeleteDC released it.
  EXPECT_NE(SelectObject(first, hbm), nullptr);
  SelectObject(first, firstOriginal);
  EXPECT_TRUE(DeleteObject(hbm));
  DeleteDC(first);
}

TEST(Selection, StockObjectsSurviveDeletion) {
  for (int index : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    HGDIOBJ stock = GetStockObject(index);
    ASSERT_NE(stock, nullptr) << index;
    // Deleting a stock object reports success but has no effect: the same handle comes back
    // afterwards and can still be selected.
    EXPECT_TRUE(DeleteObject(stock)) << index;
    EXPECT_EQ(GetStockObject(index), stock) << index;
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(hdc, stock);
    EXPECT_NE(previous, nullptr) << index;
    SelectObject(hdc, previous);
    DeleteDC(hdc);
  }
}

TEST(Selection, DeletedAndForeignHandlesAreRefused) {
  Canvas canvas(4, 4);
  canvas.Clear(RGB(255, 255, 255));
  HBRUSH hbr = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(hbr));
  EXPECT_EQ(SelectObject(canvas.Dc(), hbr), nullptr);
  RECT all = canvas.All();
  // The result of FillRect is not looked at; what counts is that a dead brush leaves every pixel
  // white.
  FillRect(canvas.Dc(), &all, hbr);
  EXPECT_EQ(canvas.CountOther(all, RGB(255, 255, 255)), 0);
  int local = 0;
  // The address of a local variable is a non-null value that was never a GDI handle, which tests
  // the lookup rather than a null check.
  EXPECT_EQ(SelectObject(canvas.Dc(), reinterpret_cast<HGDIOBJ>(&local)), nullptr);
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(WHITE_BRUSH)), nullptr);
}

TEST(Selection, GetObjectDescribesBitmapsAndFonts) {
  const DibTarget target = CreateDibTarget(7, 5);
  ASSERT_NE(target.m_hBitmap, nullptr);
  // The section outlives the context it was created with, so everything below needs the bitmap
  // handle alone.
  ASSERT_TRUE(DeleteDC(target.m_hDC));
  HBITMAP dib = target.m_hBitmap;
  BITMAP bm{};
  // With a null buffer GetObjectA reports the size it would need instead of copying anything.
  EXPECT_EQ(GetObjectA(dib, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
  ASSERT_EQ(GetObjectA(dib, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 7);
  EXPECT_EQ(bm.bmHeight, 5);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // A row takes 7 pixels * 4 bytes = 28 bytes, already a multiple of four, so there is no padding.
  EXPECT_EQ(bm.bmWidthBytes, 28);
  EXPECT_EQ(bm.bmBits, target.m_pvBits);
  DeleteObject(dib);

  LOGFONTA lf = MakeFont(kMsPGothic, -19, FW_BOLD);
  HFONT font = CreateFontIndirectA(&lf);
  LOGFONTA back{};
  ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
  // All bytes are compared, including those of the face name behind its terminator, so the font
  // must hand back the whole structure unchanged.
  EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);
  DeleteObject(font);
}

TEST(Selection, DibSectionRefusesWhatItCannotHold) {
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 4;
  bmi.bmiHeader.biHeight = 4;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RLE8;
  // Starting from a non-null pointer makes the later null check meaningful: the failed call itself
  // must have reset it.
  void *bits = &bmi;
  EXPECT_EQ(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  // Each step repairs the previous fault before adding the next, so a refusal can only come from
  // the one value under test.
  bmi.bmiHeader.biCompression = BI_RGB;
  bmi.bmiHeader.biWidth = 0;
  EXPECT_EQ(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  bmi.bmiHeader.biWidth = 4;
  bmi.bmiHeader.biHeight = 0;
  EXPECT_EQ(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

}  // namespace
