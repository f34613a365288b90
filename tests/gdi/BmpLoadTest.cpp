// Bitmap files through LoadImageA: every usual layout shows its picture at its size.
#include <gtest/gtest.h>
#include <windows.h>

#include "BmpFiles.h"

namespace {

class GoodBmp : public ::testing::TestWithParam<bmpfiles::Spec> {};

TEST_P(GoodBmp, LoadsWithItsSizeAndEveryPixel) {
  const bmpfiles::Spec &spec = GetParam();
  std::unique_ptr<Canvas> canvas = bmpfiles::LoadOntoCanvas(spec);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->Width(), spec.width);
  EXPECT_EQ(canvas->Height(), spec.height < 0 ? -spec.height : spec.height);
  EXPECT_EQ(bmpfiles::CountWrongPixels(spec, *canvas), 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoodBmp, ::testing::ValuesIn(bmpfiles::GoodSpecs()),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(BmpLoad, DesiredSizeScalesThePicture) {
  const bmpfiles::Spec spec{"scaled", 4, 3, 24};
  std::unique_ptr<Canvas> canvas = bmpfiles::LoadOntoCanvas(spec, 8, 6);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->Width(), 8);
  EXPECT_EQ(canvas->Height(), 6);
  EXPECT_EQ(canvas->At(0, 0), bmpfiles::Expected(spec, 0, 0));
  EXPECT_EQ(canvas->At(7, 5), bmpfiles::Expected(spec, 3, 2));
}

TEST(BmpLoad, MissingFileDirectoryAndWrongRequestsGiveNoBitmap) {
  const bmpfiles::Spec spec{"request", 2, 2, 24};
  bmpfiles::TempFile file(spec.name, bmpfiles::Build(spec));
  EXPECT_EQ(bmpfiles::LoadBmpFile(file.Path() + ".missing"), nullptr);
  EXPECT_EQ(bmpfiles::LoadBmpFile(std::filesystem::temp_directory_path().string()), nullptr);
  EXPECT_EQ(bmpfiles::LoadBmpFile(""), nullptr);
  EXPECT_EQ(LoadImageA(nullptr, file.Path().c_str(), 1 /* an icon */, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace
