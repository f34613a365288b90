// Bitmap files through LoadImageA: every supported layout shows its picture; broken files give
// no bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include "BmpFiles.h"
#include "Canvas.h"

namespace {

class GoodBmp : public ::testing::TestWithParam<bmpfiles::Spec> {};

TEST_P(GoodBmp, LoadsWithItsSizeAndEveryPixel) {
  const bmpfiles::Spec &spec = GetParam();
  bmpfiles::TempFile file(spec.name, bmpfiles::Build(spec));
  HBITMAP hbm = bmpfiles::LoadBmpFile(file.Path());
  ASSERT_NE(hbm, nullptr);
  // A negative height in a bitmap file means rows stored from the top down, so -3 still stands for
  // three rows. The loaded bitmap must report the positive count, and the pixel loop uses it too.
  const int rows = spec.height < 0 ? -spec.height : spec.height;
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(hbm, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, spec.width);
  EXPECT_EQ(bm.bmHeight, rows);

  Canvas canvas(spec.width, rows);
  HDC hdcBitmap = CreateCompatibleDC(canvas.Dc());
  HGDIOBJ old = SelectObject(hdcBitmap, hbm);
  ASSERT_TRUE(BitBlt(canvas.Dc(), 0, 0, spec.width, rows, hdcBitmap, 0, 0, SRCCOPY));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      // Expected takes picture coordinates with y counted from the top, so one loop serves both
      // row orders.
      EXPECT_EQ(canvas.At(x, y), bmpfiles::Expected(spec, x, y)) << "pixel " << x << "," << y;
    }
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back before the DeleteObject check.
  SelectObject(hdcBitmap, old);
  DeleteDC(hdcBitmap);
  EXPECT_TRUE(DeleteObject(hbm));
}

// The spec's name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, GoodBmp, ::testing::ValuesIn(bmpfiles::GoodSpecs()),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(BmpLoad, DesiredSizeScalesThePicture) {
  const bmpfiles::Spec spec{"scaled", 4, 3, 24};
  bmpfiles::TempFile file(spec.name, bmpfiles::Build(spec));
  // Asking for 8 × 6 doubles the 4 × 3 picture in both directions.
  HBITMAP hbm = bmpfiles::LoadBmpFile(file.Path(), 8, 6);
  ASSERT_NE(hbm, nullptr);
  BITMAP bm{};
  GetObjectA(hbm, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 8);
  EXPECT_EQ(bm.bmHeight, 6);
  Canvas canvas(8, 6);
  HDC hdcBitmap = CreateCompatibleDC(canvas.Dc());
  HGDIOBJ old = SelectObject(hdcBitmap, hbm);
  BitBlt(canvas.Dc(), 0, 0, 8, 6, hdcBitmap, 0, 0, SRCCOPY);
  // Corner blocks of 2 × 2 show the corner pixels.
  EXPECT_EQ(canvas.At(0, 0), bmpfiles::Expected(spec, 0, 0));
  // Target pixel (x, y) comes from source pixel (x / 2, y / 2): (1, 1) falls on (0, 0), and (7, 5)
  // below falls on (3, 2). Checking both ends of a block shows that pixels are repeated, not
  // blended.
  EXPECT_EQ(canvas.At(1, 1), bmpfiles::Expected(spec, 0, 0));
  EXPECT_EQ(canvas.At(7, 5), bmpfiles::Expected(spec, 3, 2));
  EXPECT_EQ(canvas.At(6, 4), bmpfiles::Expected(spec, 3, 2));
  SelectObject(hdcBitmap, old);
  DeleteDC(hdcBitmap);
  DeleteObject(hbm);
}

TEST(BmpLoad, BrokenFilesGiveNoBitmap) {
  for (const bmpfiles::Broken &broken : bmpfiles::BrokenFiles()) {
    // The temporary file is created anew in each round and lives until the round ends, so it
    // exists while it is being loaded.
    bmpfiles::TempFile file(broken.name, broken.bytes);
    EXPECT_EQ(bmpfiles::LoadBmpFile(file.Path()), nullptr) << broken.name;
  }
}

TEST(BmpLoad, MissingFileDirectoryAndWrongRequestsGiveNoBitmap) {
  const bmpfiles::Spec spec{"request", 2, 2, 24};
  bmpfiles::TempFile file(spec.name, bmpfiles::Build(spec));
  EXPECT_EQ(bmpfiles::LoadBmpFile(file.Path() + ".missing"), nullptr);
  EXPECT_EQ(bmpfiles::LoadBmpFile(std::filesystem::temp_directory_path().string()), nullptr);
  EXPECT_EQ(bmpfiles::LoadBmpFile(""), nullptr);
  // The path names a valid bitmap file, so the null result comes from the requested image type and
  // not from a missing or broken file.
  EXPECT_EQ(LoadImageA(nullptr, file.Path().c_str(), 1 /* an icon */, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace
