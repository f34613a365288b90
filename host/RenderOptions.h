// What `orvocal render` is asked to do, read from its command line.
#pragma once

#include "CommandOptions.h"

#include <windows.h>

#include <string>
#include <vector>

struct RenderOptions {
  std::string strText = "0";  // month of the chip, UTF-8 as typed
  std::string strOutput = "calendar.png";
  bool bSize = false;  // otherwise the chip's default size
  int nWidth = 0;
  int nHeight = 0;
  std::string strFace;  // UTF-8; the default is set by the parser
  int nFontHeight = -16;
  int nFontWeight = FW_NORMAL;
  COLORREF crText = RGB(0, 0, 0);
  COLORREF crBack = RGB(255, 255, 255);
  bool bToday = false;
  int nYear = 0;
  int nMonth = 0;
  int nDay = 0;
  std::string strDataPath;
  std::string strSavePath;
  std::vector<std::string> astrSettings;  // --set NAME=VALUE, UTF-8, in order
  int nMonths = 0;  // a sheet of this many months from TEXT's; 0: one chip
  bool bColumns = false;
  int nColumns = 4;  // chips per row of a sheet
  int nScale = 1;       // the chip's fonts, spacings and shadow drawn this many times larger
  int nDotsPerInch = 0;  // the picture's resolution for print; 0: none written
  std::string strPluginPath;  // empty: the default plug-in
  bool bHelp = false;
};

// Largest picture side accepted, also for the chip's own default size.
constexpr int kMaxChipSide = 4096;
// The largest font height whose chip, with factory settings and six week rows, stays within
// kMaxChipSide: at -400 such a chip is 2913 x 3907 pixels, at -420 already 3053 x 4105.
constexpr int kMaxFontHeight = 400;
// Twenty years of months on one sheet.
constexpr int kMaxSheetMonths = 240;
constexpr int kMaxScale = 8;
constexpr int kMinDotsPerInch = 72;
constexpr int kMaxDotsPerInch = 2400;

// False with a one-line reason for an unknown option, a missing or bad value, or a second text.
bool ParseRenderOptions(const std::vector<std::string> &args, RenderOptions &options, std::string &strError);

// Every option at its default, the font's face included.
void ResetRenderOptions(RenderOptions &options);

// The options that describe the chip and its files, for every command that draws one.
std::vector<OptionRule> RenderRules(RenderOptions &options);

// Why the options of a sheet do not fit together ("--columns needs --months"), "" when they do.
std::string SheetOptionsError(const RenderOptions &options);

// The help of `orvocal render`, UTF-8.
std::string RenderHelpText();
