// Hands a chip arbitrary text and saved data through Update, then paints it.
//
// Input: the first byte is the text's length, then the text (as much of it as there is), then
// the saved-data block's n bytes (n = what is left). The host's record and block are never
// written; the chip comes out laid out within its invariants, paints with its drawing objects
// and without them, and gives back every drawing object it created, each deleted once.
//
// Bitmap paths in the fuzzed settings reach the sample bitmaps under kBitmapDir, copied there
// from the bitmap seeds at start-up (the settings seeds name them).
#include <afx.h>
#include <standin/standin.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DibTarget.h"
#include "win32util/FixedToday.h"
#include "plugin/CalendarChip.h"
#include "plugin/HostRecords.h"
#include "settings/SettingStyles.h"

namespace {

constexpr const char *kBitmapDir = "/tmp/orvo-chip-fuzz";
constexpr int kChipWidth = 120;
constexpr int kChipHeight = 96;
constexpr WORD kTodayYear = 2003, kTodayMonth = 6, kTodayDay = 15;

HWND g_hWnd = NULL;
HDC g_hdcTarget = NULL;

// Each sample bitmap goes in whole or not at all, so parallel runs never see half a file.
void CopyBitmaps() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(kBitmapDir, ec);
  for (const fs::directory_entry &entry : fs::directory_iterator(ORVO_FUZZ_BITMAP_SEEDS, ec)) {
    const fs::path target = fs::path(kBitmapDir) / entry.path().filename();
    const fs::path part = target.string() + "." + std::to_string(getpid());
    if (fs::copy_file(entry.path(), part, fs::copy_options::overwrite_existing, ec)) fs::rename(part, target, ec);
  }
}

// A 32-bit DIB section the chip paints into, as a host's off-screen surface.
HDC CreateTarget() {
  const DibTarget target = CreateDibTarget(kChipWidth, kChipHeight);
  if (target.m_hDC == NULL || target.m_hBitmap == NULL) abort();
  SelectObject(target.m_hDC, target.m_hBitmap);
  return target.m_hDC;
}

LOGFONT MakeHostFont() {
  LOGFONT lf = {};
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(lf.lfFaceName, "MS Gothic");
  return lf;
}

void CheckLayout(const CCalendarChip &chip) {
  const CalendarMonth &month = chip.m_month;
  const CChipLayout &layout = chip.m_layout;
  if (month.GetMonth() < 1 || month.GetMonth() > 12) abort();
  if (layout.m_nDays < 28 || layout.m_nDays > 31) abort();
  if (layout.m_nFirstWeekday < 0 || layout.m_nFirstWeekday > 6) abort();
  if (layout.m_nWeeks < 4 || layout.m_nWeeks > 6 || layout.m_nRows < 4) abort();
  const int nHeaderRows = (layout.m_bShowTitle ? 1 : 0) + (layout.m_bShowWeekdays ? 1 : 0);
  if (layout.m_nRows != nHeaderRows + layout.m_nWeeks) abort();
  const int nTodayIndex = month.GetOffset() == 0 ? kTodayDay - 1 : -1;
  if (layout.m_nTodayIndex != nTodayIndex || !chip.HasGdiObjects()) abort();
  // The lunar lines: as many as the style shows, under days of the old calendar's years only.
  const int nStyle = chip.m_nLunarStyle;
  const int nLunarLines = nStyle == kLunarBoth ? 2 : nStyle == kLunarRokuyo || nStyle == kLunarDate ? 1 : 0;
  if (layout.m_nLunarLines != nLunarLines || (nLunarLines > 0) != (layout.m_fontLunar.GetSafeHandle() != NULL)) abort();
  const bool bCovered = month.GetYear() >= 1873 && month.GetYear() <= 2200;
  for (int d = 0; nLunarLines > 0 && d < layout.m_nDays; ++d) {
    if (layout.m_anLunarLines[d] != (bCovered ? nLunarLines : 0)) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FixToday(kTodayYear, kTodayMonth, kTodayDay);
  CopyBitmaps();
  g_hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kChipWidth, kChipHeight, NULL, NULL, NULL, NULL);
  if (g_hWnd == NULL) abort();
  g_hdcTarget = CreateTarget();
  return 0;
}

// fontconfig loses a few blocks while it parses its configuration, once per process; any input
// that makes the leak check run would otherwise report them.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize) {
  if (nSize > 0xFFFFFFFF) return 0;
  const size_t nText = nSize == 0 ? 0 : std::min<size_t>(pData[0], nSize - 1);
  const char *pchText = reinterpret_cast<const char *>(pData) + (nSize == 0 ? 0 : 1);
  const uint8_t *pStream = reinterpret_cast<const uint8_t *>(pchText) + nText;
  const size_t nStream = nSize - static_cast<size_t>(pStream - pData);

  // The host's text and a block of exactly 4 + n bytes, so that reading past either is a heap
  // overflow.
  std::vector<char> text(nText + 1);
  std::copy(pchText, pchText + nText, text.begin());
  std::vector<BYTE> block(4 + nStream);
  for (int i = 0; i < 4; ++i) block[i] = static_cast<BYTE>(nStream >> (8 * i));
  std::copy(pStream, pStream + nStream, block.begin() + 4);
  const std::vector<BYTE> blockBefore = block;

  HostChipInfo info = {};
  info.pszText = text.data();
  info.crText = RGB(0x20, 0x20, 0x20);
  info.crBack = RGB(0xF0, 0xF0, 0xE0);
  info.lfFont = MakeHostFont();
  info.pSaveData = block.data();

  const int nLiveBefore = StandinLiveGdiObjects(STANDIN_GDI_ALL);
  StandinResetGdiCounters();
  {
    CCalendarChip chip;
    chip.SetDefaults();
    if (chip.Update(g_hWnd, &info) != TRUE) abort();
    if (block != blockBefore || !std::equal(pchText, pchText + nText, text.begin())) abort();
    CheckLayout(chip);
    chip.Paint(g_hWnd, g_hdcTarget);
    // Without drawing objects, and laid out again.
    chip.Zoom(g_hWnd, FALSE);
    if (chip.HasGdiObjects()) abort();
    chip.Paint(g_hWnd, g_hdcTarget);
    chip.Zoom(g_hWnd, TRUE);
    CheckLayout(chip);
  }
  if (StandinLiveGdiObjects(STANDIN_GDI_ALL) != nLiveBefore || StandinGetGdiCounters().badDeletes != 0) abort();
  return 0;
}
