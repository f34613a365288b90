// Choices of the stand-in where GDI implementations differ or are lax: bitmap files beyond its
// bound, refused arguments, drawing outside the clip, deleting selected objects.
#include <gtest/gtest.h>
#include <standin/standin.h>
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>  // with the durations: <chrono> itself does not build for code page 932
#include <thread>
#include <tuple>

#include "BmpFiles.h"
#include "BmpKinds.h"
#include "Canvas.h"
#include "HandleFaults.h"
#include "ShownColour.h"

namespace {

// The table's refused files and files beyond the stand-in's bound give nothing, and nothing is
// left behind.
TEST(StandinBehaviour, RefusedBitmapFilesGiveNothingAndLeaveNoObject) {
  const int before = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  std::vector<bmpfiles::Broken> refused = bmpfiles::OverBoundFiles();
  for (const bmpkinds::Kind &kind : bmpkinds::Kinds()) {
    if (kind.picture.width == 0) refused.push_back({kind.name.c_str(), kind.file});
  }
  for (const bmpfiles::Broken &broken : refused) {
    bmpfiles::TempFile file(broken.name, broken.bytes);
    EXPECT_EQ(bmpfiles::LoadBmpFile(file.Path()), nullptr) << broken.name;
    EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), before) << broken.name;
  }
}

// The fuzz target bmp starts from every file of the table (bmp_kind_seeds writes them).
TEST(StandinBehaviour, EveryBitmapKindIsAFuzzSeed) {
  for (const bmpkinds::Kind &kind : bmpkinds::Kinds()) {
    const std::filesystem::path path = std::filesystem::path(ORVO_BMP_SEEDS) / ("table_" + kind.name + ".bmp");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(in.is_open() && seed == kind.file) << path << " differs: run bmp_kind_seeds " << ORVO_BMP_SEEDS;
  }
}

// A FIFO with no writer, or a directory, named as a bitmap file gives nothing at once. A loader
// that blocked on the FIFO would never return by itself; the test then opens the write end so
// that its thread can finish.
TEST(StandinBehaviour, BitmapPathsThatAreNoFilesGiveNothingAtOnce) {
  std::string dirTemplate = (std::filesystem::temp_directory_path() / "orvo_gdi_XXXXXX").string();
  ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr);
  const std::filesystem::path dir = dirTemplate;
  const std::string fifo = (dir / "picture.bmp").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int before = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  for (const std::string &path : {fifo, dir.string()}) {
    std::promise<HBITMAP> loaded;
    std::future<HBITMAP> result = loaded.get_future();
    std::thread loader([&] { loaded.set_value(bmpfiles::LoadBmpFile(path)); });
    const bool returned = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(returned) << path << " blocks LoadImageA";
    if (!returned) {
      const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) close(writer);
    }
    loader.join();
    HBITMAP hbm = result.get();
    EXPECT_EQ(hbm, nullptr) << path;
    if (hbm) DeleteObject(hbm);
    EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), before) << path;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST(StandinBehaviour, TextCallsRefuseMissingText) {
  Canvas canvas(8, 8);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.Dc(), nullptr, 3, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.Dc(), "abc", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.Dc(), "abc", 3, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "abc", 3, &size));
  EXPECT_FALSE(TextOutA(canvas.Dc(), 0, 0, nullptr, 3));
  EXPECT_FALSE(TextOutA(canvas.Dc(), 0, 0, "abc", -1));
  EXPECT_FALSE(TextOutA(nullptr, 0, 0, "abc", 3));
  EXPECT_TRUE(TextOutA(canvas.Dc(), 0, 0, "", 0));
}

TEST(StandinBehaviour, SetPixelOutsideSurfaceOrClipFails) {
  Canvas canvas(4, 4);
  canvas.Clear(RGB(255, 255, 255));
  for (POINT pt : {POINT{-1, 0}, POINT{0, -1}, POINT{4, 0}, POINT{0, 4}}) {
    EXPECT_EQ(Shown(SetPixel(canvas.Dc(), pt.x, pt.y, RGB(1, 2, 3))), Shown(CLR_INVALID));
  }
  HRGN hrgn = CreateRectRgn(0, 0, 2, 2);
  SelectClipRgn(canvas.Dc(), hrgn);
  EXPECT_EQ(Shown(SetPixel(canvas.Dc(), 3, 3, RGB(1, 2, 3))), Shown(CLR_INVALID));
  EXPECT_EQ(Shown(GetPixel(canvas.Dc(), 3, 3)), Shown(CLR_INVALID));
  EXPECT_EQ(Shown(SetPixel(canvas.Dc(), 1, 1, RGB(1, 2, 3))), Shown(RGB(1, 2, 3)));
  EXPECT_EQ(canvas.CountOther(canvas.All(), RGB(255, 255, 255)), 1);
  SelectClipRgn(canvas.Dc(), nullptr);
  DeleteObject(hrgn);
}

TEST(StandinBehaviour, SelectedFontGoesWhenDeselected) {
  ExpectHandleFaults(2);  // the delete while selected, and the second delete
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  LOGFONTA lf = MakeFont(kMsGothic, -12);
  HFONT font = CreateFontIndirectA(&lf);
  const int before = StandinLiveGdiObjects(STANDIN_GDI_FONT);
  HGDIOBJ old1 = SelectObject(first, font);
  HGDIOBJ old2 = SelectObject(second, font);
  StandinResetGdiCounters();
  EXPECT_TRUE(DeleteObject(font));
  // The handle is dead at once, the font itself stays while a context draws with it.
  HDC third = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(third, font), nullptr);
  EXPECT_TRUE(TextOutA(first, 0, 0, "8", 1));
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_FONT), before);
  EXPECT_EQ(SelectObject(first, old1), font);
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_FONT), before);
  DeleteDC(second);  // letting go of the last selection
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_FONT), before - 1);
  EXPECT_FALSE(DeleteObject(font));
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 1);
  EXPECT_NE(old2, nullptr);
  DeleteDC(third);
  DeleteDC(first);
}


// What the process has read from files so far, and its resident memory, from /proc.
long long ProcField(const char *file, const char *field) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field));
  }
  return -1;
}
long long BytesRead() { return ProcField("/proc/self/io", "rchar:"); }
long long ResidentKiB() { return ProcField("/proc/self/status", "VmRSS:"); }
long long PeakResidentKiB() { return ProcField("/proc/self/status", "VmHWM:"); }

// A large file is read only as far as its headers say: one that is no bitmap, or whose picture
// ends long before the file does, costs its headers and its rows, not its size; a run-length
// stream is read only until it has left the picture.
TEST(StandinBehaviour, BitmapFilesAreReadOnlyAsFarAsTheirHeadersSay) {
  constexpr off_t kFileSize = off_t{255} << 20;
  std::vector<uint8_t> tiny = bmpfiles::Build(bmpfiles::Layout{"tiny", 2, 2, 24});
  std::vector<uint8_t> junk(64, 'X');
  // A run-length stream stated to fill the file, its zeros ends of line past 2 rows.
  std::vector<uint8_t> rle = bmpfiles::With32(bmpfiles::With32(bmpfiles::With16(tiny, 28, 8), 30, BI_RLE8), 34,
                                              static_cast<uint32_t>(kFileSize - 54));
  for (const auto &[name, start, loads] : {std::tuple{"not_a_bitmap", &junk, false},
                                           std::tuple{"long_tail", &tiny, true}, std::tuple{"rle_tail", &rle, true}}) {
    bmpfiles::TempFile file(name, *start);
    ASSERT_EQ(truncate(file.Path().c_str(), kFileSize), 0);
    const long long before = BytesRead();
    HBITMAP hbm = bmpfiles::LoadBmpFile(file.Path());
    EXPECT_LT(BytesRead() - before, 64 << 10) << name;
    EXPECT_EQ(hbm != nullptr, loads) << name;
    if (hbm) DeleteObject(hbm);
  }
}

// The pixels are decoded straight into the bitmap: loading a 1-bit 4096 × 4096 file (2 MiB)
// costs its 64 MiB bitmap, not a second decoded copy besides.
TEST(StandinBehaviour, LoadingHoldsOneDecodedCopy) {
  constexpr int kSide = 4096;
  constexpr long long kBitmapKiB = 4LL * kSide * kSide / 1024;
  auto file = std::make_unique<bmpfiles::TempFile>("mono_4096", bmpfiles::Build(bmpfiles::Layout{"", kSide, kSide, 1}));
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const long long before = ResidentKiB();
  ASSERT_GE(PeakResidentKiB(), before);
  HBITMAP hbm = bmpfiles::LoadBmpFile(file->Path());
  ASSERT_NE(hbm, nullptr);
  EXPECT_LT(PeakResidentKiB() - before, kBitmapKiB * 3 / 2);
  DeleteObject(hbm);
}

// A stretch reads each source pixel it needs once and writes each destination pixel once,
// whatever the proportions: a thin source over a wide area must not cost their product.
struct StretchCost {
  const char *name;
  int sourceWidth, sourceHeight;
  int width, height;
};

class StretchCostCase : public ::testing::TestWithParam<StretchCost> {};

TEST_P(StretchCostCase, CostsSourcePlusDestination) {
  const StretchCost &c = GetParam();
  Canvas source(c.sourceWidth, c.sourceHeight);
  Canvas target(c.width, c.height);
  ASSERT_TRUE(source.IsValid() && target.IsValid());
  const LONG bound = c.sourceWidth * c.sourceHeight + c.width * c.height;
  for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
    SetStretchBltMode(target.Dc(), mode);
    StandinResetGdiCounters();
    ASSERT_TRUE(StretchBlt(target.Dc(), 0, 0, c.width, c.height, source.Dc(), 0, 0, c.sourceWidth,
                           c.sourceHeight, SRCCOPY));
    EXPECT_LE(StandinGetGdiCounters().stretchPixels, bound) << "mode " << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(Proportions, StretchCostCase,
                         ::testing::Values(StretchCost{"tall_onto_chip", 1, 200000, 211, 129},
                                           StretchCost{"wide_onto_chip", 200000, 1, 211, 129},
                                           StretchCost{"tall_onto_wide", 1, 20000, 2000, 10},
                                           StretchCost{"enlarging", 3, 2, 600, 400},
                                           StretchCost{"shrinking", 900, 700, 20, 10}),
                         [](const auto &param) { return std::string(param.param.name); });

}  // namespace
