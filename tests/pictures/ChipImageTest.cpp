// The whole chip as `orvocal render` draws it with factory settings at its default size, on a
// fixed today, against a committed reference: the size and, for each cell of the grid, the box
// its ink covers and its darkest colour. Edges may move by a pixel between rasterisers and font
// versions; a date in another cell, a lost label or another colour fails.
//
// When a change to painting is meant, regenerate the reference and commit it with the change:
//   ORVO_UPDATE_CHIP_REFERENCE=1 build/native/tests/pictures/chip_image_test
// It writes tests/pictures/ChipReference.cells instead of comparing; read its diff before
// committing it.
#include "InkCells.h"
#include "PngDecoding.h"
#include "ProcessRun.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// November 2003 from a Wednesday the 12th: the 1st on a Saturday gives six week rows, and the
// month has a holiday (the 3rd), a Sunday holiday with its substitute (the 23rd and 24th),
// today in its colour and larger font, Saturdays and Sundays.
const char *const kToday = "2003-11-12";
constexpr int kRows = 8;  // title, weekday header and six weeks
constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr int kEdgeTolerance = 1;    // pixels
constexpr int kColourTolerance = 40;  // per channel

std::string ReadText(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct CReference {
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<CInkCell> m_aCells;
};

std::string FormatReference(int nWidth, int nHeight, const std::vector<CInkCell> &aCells) {
  std::ostringstream text;
  text << "# orvocal render --today " << kToday << ", factory settings, default size; regenerate with\n"
       << "# ORVO_UPDATE_CHIP_REFERENCE=1 build/native/tests/pictures/chip_image_test\n"
       << "# size: width height; then row column left top right bottom darkest-RRGGBB\n"
       << nWidth << " " << nHeight << "\n"
       << FormatInkCells(aCells);
  return text.str();
}

bool ParseReference(const std::string &strText, CReference &reference) {
  std::istringstream lines(strText);
  std::string strLine;
  while (std::getline(lines, strLine) && (strLine.empty() || strLine[0] == '#')) {
  }
  std::istringstream size(strLine);
  if (!(size >> reference.m_nWidth >> reference.m_nHeight)) return false;
  return ParseInkCells(std::string(std::istreambuf_iterator<char>(lines), std::istreambuf_iterator<char>()),
                       reference.m_aCells);
}

bool Near(long a, long b, int nTolerance) { return a - b <= nTolerance && b - a <= nTolerance; }

bool SameCell(const CInkCell &a, const CInkCell &b) {
  if (a.m_bInk != b.m_bInk) return false;
  if (!a.m_bInk) return true;
  return Near(a.m_rcInk.left, b.m_rcInk.left, kEdgeTolerance) && Near(a.m_rcInk.top, b.m_rcInk.top, kEdgeTolerance) &&
         Near(a.m_rcInk.right, b.m_rcInk.right, kEdgeTolerance) &&
         Near(a.m_rcInk.bottom, b.m_rcInk.bottom, kEdgeTolerance) &&
         Near(GetRValue(a.m_crDarkest), GetRValue(b.m_crDarkest), kColourTolerance) &&
         Near(GetGValue(a.m_crDarkest), GetGValue(b.m_crDarkest), kColourTolerance) &&
         Near(GetBValue(a.m_crDarkest), GetBValue(b.m_crDarkest), kColourTolerance);
}

using ChipImage = ScratchFolderTest;

TEST_F(ChipImage, FactoryChipMatchesTheReference) {
  const fs::path &dir = m_dir;
  const int nExit = RunProgram(ORVOCAL_PATH, {"render", "-o", "chip.png", "--today", kToday}, dir,
                               dir / "out.txt", dir / "err.txt");
  ASSERT_EQ(nExit, 0) << ReadText(dir / "err.txt");
  const std::string strPng = ReadText(dir / "chip.png");
  Picture picture;
  ASSERT_TRUE(DecodePng(std::vector<unsigned char>(strPng.begin(), strPng.end()), picture));
  const std::vector<CInkCell> aCells = ReadInkCells(picture.nWidth, picture.nHeight, picture.rgb, kRows, kBack);

  const char *pszUpdate = std::getenv("ORVO_UPDATE_CHIP_REFERENCE");
  if (pszUpdate != nullptr && *pszUpdate != '\0') {
    // Written beside it and renamed, so the reference is never left half written.
    const fs::path staged = fs::path(ORVO_CHIP_REFERENCE).concat(".new");
    {
      std::ofstream file(staged, std::ios::binary | std::ios::trunc);
      file << FormatReference(picture.nWidth, picture.nHeight, aCells);
      ASSERT_TRUE(file.flush().good()) << staged;
    }
    fs::rename(staged, ORVO_CHIP_REFERENCE);
    GTEST_SKIP() << "wrote " << ORVO_CHIP_REFERENCE;
  }

  CReference reference;
  ASSERT_TRUE(ParseReference(ReadText(ORVO_CHIP_REFERENCE), reference)) << ORVO_CHIP_REFERENCE;
  EXPECT_EQ(picture.nWidth, reference.m_nWidth);
  EXPECT_EQ(picture.nHeight, reference.m_nHeight);
  ASSERT_EQ(aCells.size(), reference.m_aCells.size());
  for (size_t i = 0; i < aCells.size(); ++i) {
    EXPECT_TRUE(SameCell(aCells[i], reference.m_aCells[i]))
        << "cell at row " << aCells[i].m_nRow << ", column " << aCells[i].m_nColumn << ": "
        << FormatInkCells({aCells[i]}) << "expected " << FormatInkCells({reference.m_aCells[i]});
  }
}

}  // namespace
