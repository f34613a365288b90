// A host that runs for a long time: chips created, updated with ever other blocks, texts and
// fonts, zoomed off and on, painted, saved and destroyed, thousands of times. Afterwards every
// drawing object, window, global block and open file is gone again, nothing was deleted twice, and in the
// plain build the process has stopped growing once it warmed up.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "ChipHarness.h"
#include "TempPath.h"
#include "plugin/Exports.h"

namespace {

constexpr int kRounds = ORVO_SOAK_ROUNDS;
constexpr int kWarmUpRounds = kRounds / 4;
constexpr bool kWatchResident = ORVO_SOAK_WATCHES_RESIDENT_MEMORY;
// Growth after the warm-up that still counts as flat: the allocator's own slack.
constexpr long long kFlatKiB = 4096;

const char *const kTexts[] = {"0", "+1", "-1", "-13", "+120", "2003/01", "0302", "1999/12", "",
                              "abc", "+", "9999/99", "-2147483648", "０"};
const char *const kFaces[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "NoSuchFace"};

long long ResidentKiB() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
  }
  return -1;
}

class CSoak {
 public:
  CSoak() : m_random(20031103), m_bitmapPath(UniqueTempPath("orvo_soak_background", ".bmp")) {
    const std::vector<BYTE> bitmap = MakeBmpFile(7, 5);
    std::ofstream(m_bitmapPath, std::ios::binary)
        .write(reinterpret_cast<const char *>(bitmap.data()), static_cast<std::streamsize>(bitmap.size()));
  }
  ~CSoak() {
    std::error_code ec;
    std::filesystem::remove(m_bitmapPath, ec);
  }

  // One chip's life on a window of its own.
  void Round() {
    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, Pick(40, 240), Pick(30, 180), NULL, NULL, NULL, NULL);
    CHostChip host(kTexts[Pick(0, std::size(kTexts) - 1)]);
    Vary(host);
    CCalendarChip *pChip = NULL;
    ASSERT_EQ(InitializeChip(&pChip, hWnd, &host.m_info), 0);
    CHostChip next(kTexts[Pick(0, std::size(kTexts) - 1)]);
    Vary(next);
    Update(pChip, hWnd, &next.m_info);
    int anSize[2] = {0, 0};
    CalcDefaultRect(pChip, 0, anSize);
    Paint(pChip, hWnd);
    Zoom(pChip, hWnd, FALSE);
    if (Pick(0, 1)) Paint(pChip, hWnd);
    Zoom(pChip, hWnd, TRUE);
    Paint(pChip, hWnd);
    HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, Pick(0, 64));
    if (GetSaveData(pChip, 0, &hData) == 1) {
      // The block comes back as a host stores it: framed, as the next Update reads it.
      next.m_info.pSaveData = static_cast<BYTE *>(GlobalLock(hData));
      Update(pChip, hWnd, &next.m_info);
      GlobalUnlock(hData);
    }
    GlobalFree(hData);
    UnInitializeChip(pChip);
    DestroyWindow(hWnd);
  }

 private:
  int Pick(size_t nLow, size_t nHigh) {
    return static_cast<int>(std::uniform_int_distribution<size_t>(nLow, nHigh)(m_random));
  }

  void Vary(CHostChip &host) {
    LOGFONT &lf = host.m_info.lfFont;
    lf = MakeHostFont(Pick(0, 1) ? -Pick(6, 40) : Pick(6, 40));
    lf.lfWeight = Pick(0, 1) ? FW_BOLD : FW_NORMAL;
    std::strcpy(lf.lfFaceName, kFaces[Pick(0, std::size(kFaces) - 1)]);
    // Whatever the host left behind the name's terminator.
    const size_t nName = std::strlen(lf.lfFaceName) + 1;
    for (size_t i = nName; i < LF_FACESIZE; ++i) lf.lfFaceName[i] = static_cast<char>(Pick(0, 255));
    host.m_info.crText = static_cast<COLORREF>(Pick(0, 0xFFFFFF));
    host.m_info.crBack = static_cast<COLORREF>(Pick(0, 0xFFFFFF));
    host.SetBlock(Block());
  }

  // Settings away from the defaults, sometimes cut short or replaced by noise.
  std::vector<BYTE> Block() {
    CCalendarSettings settings;
    settings.SetDefaults();
    settings.m_nColSpacing = Pick(0, 30);
    settings.m_nRowSpacing = Pick(0, 12);
    settings.m_nShadowDepth = Pick(0, 4) - 2;
    settings.m_nYearStyle = Pick(0, 3) - 1;
    settings.m_nMonthStyle = Pick(0, 3) - 1;
    settings.m_nWeekdayStyle = Pick(0, 3) - 1;
    settings.m_nTitleAlign = Pick(0, 3);
    settings.m_nTodayStyle = Pick(0, 5);
    settings.m_bSixWeeks = Pick(0, 1);
    settings.m_bSameFontAsDate = Pick(0, 1);
    settings.m_nWeekStart = Pick(0, 6);
    settings.m_lfTitle.lfHeight = -Pick(6, 48);
    settings.m_nBackground = Pick(0, 2) ? 1 : 0;
    settings.m_nBitmapPlacement = Pick(0, 2);
    settings.m_strBitmapPath = Pick(0, 3) ? m_bitmapPath.string().c_str() : "no-such-file.bmp";
    CMemFile file;
    settings.Save(&file);
    const ULONG_PTR nLength = file.GetLength();
    BYTE *pBytes = file.Detach();
    std::vector<BYTE> stream(pBytes, pBytes + nLength);
    free(pBytes);
    switch (Pick(0, 5)) {
      case 0:
        return {};
      case 1:
        stream.resize(Pick(0, stream.size()));
        break;
      case 2:
        for (BYTE &b : stream) b = static_cast<BYTE>(Pick(0, 255));
        break;
      default:
        break;
    }
    return stream;
  }

  void Paint(CCalendarChip *pChip, HWND hWnd) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    PaintInto(rc.right, rc.bottom, [&](HDC hDC) { DrawChip(pChip, hWnd, hDC); });
  }

  std::mt19937 m_random;
  std::filesystem::path m_bitmapPath;
};

TEST(Soak, ALongRunningHostEndsWhereItStarted) {
  FixedToday today(2003, 11, 3);
  const int nObjects = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  const int nWindows = StandinLiveWindows();
  const int nBlocks = StandinLiveGlobalBlocks();
  const int nFiles = StandinLiveFiles();
  StandinResetGdiCounters();
  CSoak soak;
  long long nWarmKiB = 0, nPeakKiB = 0;
  for (int nRound = 0; nRound < kRounds; ++nRound) {
    ASSERT_NO_FATAL_FAILURE(soak.Round()) << "round " << nRound;
    if (nRound + 1 == kWarmUpRounds) nWarmKiB = ResidentKiB();
    if (nRound + 1 > kWarmUpRounds) nPeakKiB = std::max(nPeakKiB, ResidentKiB());
  }
  EXPECT_EQ(StandinLiveGdiObjects(STANDIN_GDI_ALL), nObjects);
  EXPECT_EQ(StandinLiveWindows(), nWindows);
  EXPECT_EQ(StandinLiveGlobalBlocks(), nBlocks);
  EXPECT_EQ(StandinLiveFiles(), nFiles);
  EXPECT_EQ(StandinGetGdiCounters().badDeletes, 0);
  if (kWatchResident) {
    EXPECT_LE(nPeakKiB - nWarmKiB, kFlatKiB) << "resident after the warm-up " << nWarmKiB << " KiB, at most "
                                             << nPeakKiB << " KiB later";
  }
}

}  // namespace
