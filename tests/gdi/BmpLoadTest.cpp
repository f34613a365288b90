// Bitmap files through LoadImageA: a desired size, and requests that give no bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include "BmpFiles.h"

namespace {

// Loads generated 24-bit files at a requested size and checks the corners, then makes requests
// that must yield null. Doubling 4 x 3 to 8 x 6 puts target pixel (7, 5) on source pixel (3, 2),
// since 7 / 2 is 3 and 5 / 2 is 2.
TEST(BmpLoad, DesiredSizeScalesThePicture) {
  const bmpfiles::Layout layout{"scaled", 4, 3, 24};
  std::unique_ptr<Canvas> canvas = bmpfiles::LoadOntoCanvas(layout, 8, 6);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->Width(), 8);
  EXPECT_EQ(canvas->Height(), 6);
  EXPECT_EQ(canvas->At(0, 0), bmpfiles::Expected(layout, 0, 0));
  EXPECT_EQ(canvas->At(7, 5), bmpfiles::Expected(layout, 3, 2));
}

TEST(BmpLoad, MissingFileDirectoryAndWrongRequestsGiveNoBitmap) {
  const bmpfiles::Layout layout{"request", 2, 2, 24};
  bmpfiles::TempFile file(layout.name, bmpfiles::Build(layout));
  EXPECT_EQ(bmpfiles::LoadBmpFile(file.Path() + ".missing"), nullptr);
  EXPECT_EQ(bmpfiles::LoadBmpFile(std::filesystem::temp_directory_path().string()), nullptr);
  EXPECT_EQ(bmpfiles::LoadBmpFile(""), nullptr);
  // The path names the file just written, so here the image type is what makes the request wrong.
  EXPECT_EQ(LoadImageA(nullptr, file.Path().c_str(), 1 /* an icon */, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace
