// orvocal render: one chip driven through the plug-in's exports, painted and saved as PNG.
#include "ChipInstance.h"
#include "ChipSettings.h"
#include "ChipRender.h"
#include "ChipSurface.h"
#include "ChipWindow.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "MonthSheet.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "PngEncoding.h"
#include "RenderOptions.h"
#include "OutputFiles.h"
#include "SavedBlock.h"
#include "SettingsText.h"

#include "win32util/FixedToday.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Size of the window the chip is first laid out in when it is to choose its own size.
constexpr int kProvisionalSide = 100;

// Texts and font of the chip in the plug-in's code page.
struct ChipTexts {
  std::string strText;
  std::string strFace;
};

bool ConvertTexts(const RenderOptions &options, ChipTexts &texts, std::string &strError) {
  if (!Utf8ToCp932(options.strText, texts.strText)) {
    strError = "TEXT '" + options.strText + "' has characters outside code page 932";
    return false;
  }
  if (!Utf8ToCp932(options.strFace, texts.strFace)) {
    strError = "font '" + options.strFace + "' has characters outside code page 932";
    return false;
  }
  if (texts.strFace.size() >= LF_FACESIZE) {
    strError = "font name '" + options.strFace + "' is longer than a LOGFONT holds";
    return false;
  }
  return true;
}

HostChipInfo MakeChipInfo(const RenderOptions &options, const ChipTexts &texts, const ByteVector &block) {
  HostChipInfo info{};
  info.pszText = texts.strText.c_str();
  info.crText = options.crText;
  info.crBack = options.crBack;
  info.lfFont.lfHeight = options.nFontHeight * options.nScale;
  info.lfFont.lfWeight = options.nFontWeight;
  info.lfFont.lfCharSet = SHIFTJIS_CHARSET;
  std::memcpy(info.lfFont.lfFaceName, texts.strFace.c_str(), texts.strFace.size() + 1);
  info.pSaveData = block.data();
  return info;
}

// The host's side of one chip's life: load, create, measure, paint, save, destroy.
bool DriveChip(const RenderOptions &options, const ChipTexts &texts, ByteVector block, RenderOutput &output,
               std::string &strError) {
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(options.strPluginPath), strError))
    return false;
  const PluginExports &exports = plugin.Exports();
  // After loading: in the Windows build only modules loaded by then read the fixed date.
  std::optional<FixedToday> today;
  if (options.bToday) today.emplace(options.nYear, options.nMonth, options.nDay);
  if (!options.astrSettings.empty() && !SetSettingsInBlock(exports, options.astrSettings, block, strError))
    return false;
  // The chip draws a larger copy; the block to save stays as it was given.
  ByteVector unscaled;
  if (options.nScale > 1 && !ScaleSettingsInBlock(exports, options.nScale, block, unscaled, strError)) return false;

  int nWidth = options.bSize ? options.nWidth : kProvisionalSide;
  int nHeight = options.bSize ? options.nHeight : kProvisionalSide;
  ChipWindow window;
  if (!window.Create(nWidth, nHeight, strError)) return false;
  HostChipInfo info = MakeChipInfo(options, texts, block);
  ChipInstance chip(exports);
  if (!chip.Initialize(window.Handle(), info, strError)) return false;
  if (options.nMonths > 0) {
    SheetPicture sheet;
    if (!PaintMonthSheet(exports, window, chip, info, options, sheet, strError) ||
        !EncodePng(sheet.nWidth, sheet.nHeight, sheet.rgb, output.png, strError, options.nDotsPerInch))
      return false;
  } else {
    if (!options.bSize && !(chip.AskDefaultSize(kMaxChipSide, nWidth, nHeight, strError) &&
                            window.Resize(nWidth, nHeight, strError)))
      return false;
    ChipSurface surface;
    if (!surface.Create(nWidth, nHeight, strError)) return false;
    exports.DrawChip(chip.Handle(), window.Handle(), surface.Dc());
    if (!EncodePng(nWidth, nHeight, surface.ToRgb(), output.png, strError, options.nDotsPerInch)) return false;
  }
  if (options.strSavePath.empty()) return true;
  if (options.nScale == 1) return FetchSavedBlock(exports, chip.Handle(), output.savedBlock, strError);
  output.savedBlock = std::move(unscaled);
  return true;
}

}  // namespace

bool RenderChip(const RenderOptions &options, const ByteVector &block, RenderOutput &output, std::string &strError) {
  ChipTexts texts;
  return ConvertTexts(options, texts, strError) && DriveChip(options, texts, block, output, strError);
}

namespace {

// The files a run writes, in the order they take their names.
std::vector<OutputFile> OutputsOf(const RenderOptions &options, RenderOutput output) {
  std::vector<OutputFile> outputs = {{"--output", options.strOutput, std::move(output.png)}};
  if (!options.strSavePath.empty()) outputs.push_back({"--save", options.strSavePath, std::move(output.savedBlock)});
  return outputs;
}

// The chip reads a month from the digits of its text; one without any shows the current month.
bool NamesAMonth(const std::string &strText) {
  return std::any_of(strText.begin(), strText.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Render(const RenderOptions &options) {
  std::string strError;
  ChipTexts texts;
  if (!ConvertTexts(options, texts, strError)) return Fail(kExitUsage, strError);
  // A --set the record cannot take is refused before the plug-in is loaded: no value depends on
  // the record it is set over.
  CCalendarSettings scratch;
  scratch.SetDefaults();
  if (!ApplySettingTexts(options.astrSettings, scratch, strError)) return Fail(kExitUsage, strError);
  // Refused before the plug-in is even loaded; the write checks again.
  const OutputFiles outputs(OutputsOf(options, RenderOutput{}));
  if (!outputs.CheckNames(strError)) return Fail(kExitUsage, strError);
  if (!outputs.CheckFolders(strError)) return Fail(kExitFailure, strError);
  ByteVector block = EmptySavedBlock();
  if (!options.strDataPath.empty() && !ReadSavedBlockFile(options.strDataPath, block, strError))
    return Fail(kExitFailure, strError);
  RenderOutput output;
  if (!RenderChip(options, block, output, strError) ||
      !WriteOutputFiles(OutputsOf(options, std::move(output)), strError))
    return Fail(kExitFailure, strError);
  if (!NamesAMonth(options.strText)) Note("'" + options.strText + "' names no month: the chip shows this month");
  return kExitOk;
}

}  // namespace

int RunRender(const std::vector<std::string> &args) {
  RenderOptions options;
  std::string strError;
  if (!ParseRenderOptions(args, options, strError)) return Fail(kExitUsage, strError);
  if (const std::string strSheet = SheetOptionsError(options); !strSheet.empty()) return Fail(kExitUsage, strSheet);
  if (options.bHelp) {
    return Print(RenderHelpText()) ? kExitOk : kExitFailure;
  }
  return Render(options);
}
