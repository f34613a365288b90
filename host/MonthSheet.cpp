/*
 * Paints a run of months into one picture using a single chip whose text is changed for each
 * month. The texts are made first, then the cell size is settled, by measuring every month if none
 * was asked for, and the sheet's size is checked before any bitmap is created. Each month is then
 * drawn on a one-chip surface and copied into its cell. The picture is filled in only at the end,
 * so a failure leaves it as it was.
 */
#include "MonthSheet.h"

#include "ChipSurface.h"

#include "settings/MonthText.h"

#include <algorithm>
#include <cstdio>

namespace {

// A sheet's picture stays well inside what memory and the PNG encoder take.
constexpr long long kMaxSheetPixels = 1LL << 25;
constexpr long long kMaxSheetSide = 16384;

// The months of the sheet as absolute texts, which the chip reads without the clock.
bool SheetTexts(const std::string &strFirst, int nMonths, std::vector<std::string> &astrTexts, std::string &strError) {
  // The clock is read once, and the whole sheet counts from that one starting month.
  SYSTEMTIME st;
  GetLocalTime(&st);
  int nYear = 0, nMonth = 0;
  MonthOfText(ReadMonthText(CString(strFirst.c_str())), st.wYear, st.wMonth, nYear, nMonth);
  // Years below 100 are read as two-digit years: no text names them as such.
  if (nYear < 100) {
    strError = "a sheet of months cannot start in the year " + std::to_string(nYear);
    return false;
  }
  for (int i = 0; i < nMonths; ++i) {
    // Months count from 0 here so that division carries the year: from 2024/11, i = 2 gives index
    // 12, hence year 2024 + 1 and month 0 + 1, "2025/01".
    const long long llIndex = static_cast<long long>(nMonth) - 1 + i;
    char szText[32];
    std::snprintf(szText, sizeof szText, "%lld/%02lld", nYear + llIndex / 12, llIndex % 12 + 1);
    astrTexts.push_back(szText);
  }
  return true;
}

}  // namespace

bool PaintMonthSheet(const PluginExports &exports, ChipWindow &window, ChipInstance &chip, HostChipInfo info,
                     const RenderOptions &options, SheetPicture &picture, std::string &strError) {
  std::vector<std::string> astrTexts;
  if (!SheetTexts(info.pszText, options.nMonths, astrTexts, strError)) return false;
  // info is this function's own copy, so the caller's record keeps its text. pszText points into
  // astrTexts, which must not change while the chip is in use here.
  auto showMonth = [&](const std::string &strText) {
    info.pszText = strText.c_str();
    exports.Update(chip.Handle(), window.Handle(), &info);
  };

  int nChipWidth = options.nWidth, nChipHeight = options.nHeight;
  // Width and height are maximised separately: months of 100x90 and 80x120 give cells of 100x120,
  // which fit both.
  if (!options.bSize) {
    nChipWidth = nChipHeight = 0;
    for (const std::string &strText : astrTexts) {
      showMonth(strText);
      int nWidth = 0, nHeight = 0;
      if (!chip.AskDefaultSize(kMaxChipSide, nWidth, nHeight, strError)) return false;
      nChipWidth = std::max(nChipWidth, nWidth);
      nChipHeight = std::max(nChipHeight, nHeight);
    }
  }
  // No more columns than months, so no column stays empty. The row count rounds up: 7 months in 3
  // columns make (7 + 2) / 3 = 3 rows. Both counts must be at least 1.
  const int nColumns = std::min(options.nColumns, options.nMonths);
  const int nRows = (options.nMonths + nColumns - 1) / nColumns;
  const long long llWidth = static_cast<long long>(nChipWidth) * nColumns;
  const long long llHeight = static_cast<long long>(nChipHeight) * nRows;
  // Computed in 64 bits and checked before the casts to int below. A sheet of 16384x2048 is
  // exactly 1 << 25 pixels and still passes.
  if (llWidth > kMaxSheetSide || llHeight > kMaxSheetSide || llWidth * llHeight > kMaxSheetPixels) {
    strError = "the sheet of " + std::to_string(llWidth) + "x" + std::to_string(llHeight) + " pixels is larger than " +
               std::to_string(kMaxSheetSide) + " a side or " + std::to_string(kMaxSheetPixels) + " in all; draw fewer months, or smaller chips with --size WxH";
    return false;
  }

  ChipSurface sheet, surface;
  if (!window.Resize(nChipWidth, nChipHeight, strError) ||
      !sheet.Create(static_cast<int>(llWidth), static_cast<int>(llHeight), strError) ||
      !surface.Create(nChipWidth, nChipHeight, strError))
    return false;
  // The cells a last, shorter row leaves empty show the chips' background.
  const RECT rcSheet = {0, 0, sheet.Width(), sheet.Height()};
  SetBkColor(sheet.Dc(), info.crBack);
  // With ETO_OPAQUE and no characters, this just fills the rectangle with the background colour.
  ExtTextOutA(sheet.Dc(), 0, 0, ETO_OPAQUE, &rcSheet, "", 0, nullptr);
  for (int i = 0; i < options.nMonths; ++i) {
    // Update has to come before DrawChip so that the chip has this month's text, and the copy
    // before the next round, which reuses the surface. With 3 columns, i = 4 lands in column 1,
    // row 1.
    showMonth(astrTexts[i]);
    exports.DrawChip(chip.Handle(), window.Handle(), surface.Dc());
    BitBlt(sheet.Dc(), i % nColumns * nChipWidth, i / nColumns * nChipHeight, nChipWidth, nChipHeight, surface.Dc(), 0,
           0, SRCCOPY);
  }
  picture.nWidth = sheet.Width();
  picture.nHeight = sheet.Height();
  picture.rgb = sheet.ToRgb();
  return true;
}
