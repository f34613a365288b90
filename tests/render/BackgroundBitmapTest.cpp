// When the layout reads the background bitmap file: only within the size bound, and again only
// when the file changed or the chip was zoomed off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BmpFile.h"
#include "ChipHarness.h"
#include "PictureComparison.h"
#include "QuadrantBitmap.h"
#include "TempPath.h"

namespace {

// A bitmap file of its own in the temporary folder, removed with the object.
class CTempBitmap {
 public:
  CTempBitmap(const std::string &strName, const std::vector<BYTE> &abFile)
      : m_path(UniqueTempPath("orvo_background_" + strName, ".bmp")) {
    Write(abFile);
  }
  ~CTempBitmap() {
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
  }
  CTempBitmap(const CTempBitmap &) = delete;
  CTempBitmap &operator=(const CTempBitmap &) = delete;

  void Write(const std::vector<BYTE> &abFile) const {
    std::ofstream(m_path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(abFile.data()), static_cast<std::streamsize>(abFile.size()));
  }
  std::string Path() const { return m_path.string(); }
  std::filesystem::path m_path;
};

void UseBackground(CChipHarness &h, const std::string &strPath, int nPlacement = 1) {
  h.m_chip.m_nBackground = 1;
  h.m_chip.m_nBitmapPlacement = nPlacement;
  h.m_chip.m_strBitmapPath = strPath.c_str();
  h.Update();
}

TEST(BackgroundBitmap, FilesBeyondTheBoundDrawAsUnreadable) {
  struct Case {
    const char *pszName;
    int nWidth;
    int nHeight;
    int nBitCount;
    bool bLoads;
  };
  const Case aCases[] = {
      {"widest", 16384, 1, 24, true},
      {"too_wide", 16385, 1, 24, false},
      {"too_tall", 1, 16385, 24, false},
      {"too_many_pixels", 4097, 4096, 1, false},
  };
  CChipHarness plain(2003, 6, 15, 60, 40);
  plain.Update();
  const CPixels expected = plain.Paint();
  for (const Case &c : aCases) {
    CTempBitmap file(c.pszName, MakeBmpFile(c.nWidth, c.nHeight, c.nBitCount));
    CChipHarness h(2003, 6, 15, 60, 40);
    UseBackground(h, file.Path());
    const CChipBackground &background = h.m_chip.m_layout.m_background;
    EXPECT_EQ(background.m_bitmap.GetSafeHandle() != NULL, c.bLoads) << c.pszName;
    EXPECT_EQ(background.m_nBitmapWidth, c.bLoads ? c.nWidth : 0) << c.pszName;
    if (!c.bLoads) {
      EXPECT_TRUE(SamePicture(expected.m_nWidth, h.Paint().m_acr, expected.m_acr)) << c.pszName;
    }
  }
}

// The system's loader reads as far as the headers say, also past the end of a file cut short: a
// file that does not hold its headers' picture is never handed to it.
TEST(BackgroundBitmap, FilesShorterThanTheirHeadersSayDrawAsUnreadable) {
  auto put32 = [](std::vector<BYTE> &ab, size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) ab[at + i] = static_cast<BYTE>(v >> (8 * i));
  };
  const std::vector<BYTE> abWhole = MakeBmpFile(100, 100);  // rows of 300 bytes from offset 54
  const std::vector<BYTE> abPalette = MakeBmpFile(64, 64, 1);
  struct Case {
    const char *pszName;
    std::vector<BYTE> abFile;
    bool bLoads;
  };
  std::vector<Case> aCases = {
      {"whole", abWhole, true},
      {"one_byte_short", std::vector<BYTE>(abWhole.begin(), abWhole.end() - 1), false},
      {"first_row_only", std::vector<BYTE>(abWhole.begin(), abWhole.begin() + 54 + 300), false},
      {"offset_far_beyond", abWhole, false},
      {"offset_inside_the_header", abWhole, false},
      {"palette_cut", std::vector<BYTE>(abPalette.begin(), abPalette.begin() + 58), false},
      {"seven_bits", abWhole, false},
      {"run_length_without_size", abWhole, false},
  };
  put32(aCases[3].abFile, 10, 0x80000000);
  put32(aCases[4].abFile, 10, 20);
  aCases[6].abFile[28] = 7;
  aCases[7].abFile[28] = 8;
  put32(aCases[7].abFile, 30, BI_RLE8);
  // A last row without its padding is what some writers make: it loads.
  std::vector<BYTE> abUnpadded = MakeBmpFile(99, 10);  // rows of 297 pixel bytes and 3 of padding
  abUnpadded.resize(abUnpadded.size() - 3);
  aCases.push_back({"last_row_unpadded", abUnpadded, true});

  CChipHarness plain(2003, 6, 15, 60, 40);
  plain.Update();
  const CPixels expected = plain.Paint();
  for (const Case &c : aCases) {
    CTempBitmap file(c.pszName, c.abFile);
    CChipHarness h(2003, 6, 15, 60, 40);
    UseBackground(h, file.Path());
    EXPECT_EQ(h.m_chip.m_layout.m_background.m_bitmap.GetSafeHandle() != NULL, c.bLoads) << c.pszName;
    if (!c.bLoads) {
      EXPECT_TRUE(SamePicture(expected.m_nWidth, h.Paint().m_acr, expected.m_acr)) << c.pszName;
    }
  }
}

// The decoded bitmap stays across layouts while the file is the same one, of the same size and
// modification time; Zoom off lets it go, and a changed or another file is read again.
TEST(BackgroundBitmap, DecodedBitmapStaysWhileItsFileDoes) {
  const CQuadrantBitmap quadrants(10, 10);
  std::ifstream in(quadrants.m_strPath, std::ios::binary);
  const std::vector<BYTE> abQuadrants((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<BYTE> abOther = MakeBmpFile(10, 10);
  ASSERT_EQ(abQuadrants.size(), abOther.size());
  CTempBitmap file("kept", abQuadrants);
  // Set once, so that the time is one the file system can be given back exactly.
  const auto written = std::filesystem::last_write_time(file.m_path);
  std::filesystem::last_write_time(file.m_path, written);
  CChipHarness h(2003, 6, 15, 60, 40);
  UseBackground(h, file.Path());
  const CPixels quadrantPicture = h.Paint();

  // Other pixels, the same size and time: as far as a loader can tell, the same file.
  file.Write(abOther);
  std::filesystem::last_write_time(file.m_path, written);
  h.Update();
  EXPECT_TRUE(SamePicture(quadrantPicture.m_nWidth, h.Paint().m_acr, quadrantPicture.m_acr))
      << "kept across an update";
  h.m_chip.Zoom(h.m_hWnd, TRUE);
  EXPECT_TRUE(SamePicture(quadrantPicture.m_nWidth, h.Paint().m_acr, quadrantPicture.m_acr))
      << "kept across zoom on";

  h.m_chip.Zoom(h.m_hWnd, FALSE);
  EXPECT_EQ(h.m_chip.m_layout.m_background.m_bitmap.GetSafeHandle(), nullptr) << "zoom off releases it";
  h.m_chip.Zoom(h.m_hWnd, TRUE);
  const CPixels otherPicture = h.Paint();
  EXPECT_FALSE(otherPicture.m_acr == quadrantPicture.m_acr) << "read again after zoom off";

  file.Write(abQuadrants);
  std::filesystem::last_write_time(file.m_path, written + std::chrono::seconds(10));
  h.Update();
  EXPECT_TRUE(SamePicture(quadrantPicture.m_nWidth, h.Paint().m_acr, quadrantPicture.m_acr))
      << "read again when its time changed";

  CTempBitmap copy("kept_copy", abOther);
  UseBackground(h, copy.Path());
  EXPECT_TRUE(SamePicture(otherPicture.m_nWidth, h.Paint().m_acr, otherPicture.m_acr))
      << "another path is another file";
}

}  // namespace
