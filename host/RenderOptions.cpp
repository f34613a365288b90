#include "RenderOptions.h"

#include "CommandOptions.h"
#include "Commands.h"
#include "OptionValues.h"
#include "SettingsText.h"

namespace {

// Written as UTF-8 like everything on the command line; converted when the chip is made.
const char *const kDefaultFace = "ＭＳ ゴシック";

}  // namespace

std::vector<OptionRule> RenderRules(RenderOptions &o) {
  return {
          {"--output", "-o", "FILE", "PNG file to write, - for standard output (default calendar.png)", "a file name",
           [&o](const std::string &v) { return ParseFileName(v, o.strOutput); }},
          {"--size", nullptr, "WxH", "picture size in pixels (default: the chip's own size)",
           "WxH, each side 1 to 4096",
           [&o](const std::string &v) { return o.bSize = ParseSize(v, kMaxChipSide, o.nWidth, o.nHeight); }},
          {"--font", nullptr, "FACE", "chip font (default ＭＳ ゴシック)",
           "a face name", [&o](const std::string &v) { return ParseFileName(v, o.strFace); }},
          {"--font-height", nullptr, "N",
           "font height as in a LOGFONT, -400 to 400, negative for a character\nheight (default -16)",
           "an integer from -400 to 400",
           [&o](const std::string &v) { return ParseInteger(v, -kMaxFontHeight, kMaxFontHeight, o.nFontHeight); }},
          {"--font-weight", nullptr, "N", "400 normal, 700 bold (default 400)", "an integer from 0 to 1000",
           [&o](const std::string &v) { return ParseInteger(v, 0, 1000, o.nFontWeight); }},
          {"--text-colour", nullptr, "RRGGBB", "chip text colour, #RRGGBB or RRGGBB (default 000000)",
           "RRGGBB or #RRGGBB in hexadecimal",
           [&o](const std::string &v) { return ParseColour(v, o.crText); }},
          {"--back-colour", nullptr, "RRGGBB", "chip background colour, #RRGGBB or RRGGBB (default FFFFFF)",
           "RRGGBB or #RRGGBB in hexadecimal",
           [&o](const std::string &v) { return ParseColour(v, o.crBack); }},
          {"--today", nullptr, "YYYY-MM-DD", "the date the chip takes as today", "a date YYYY-MM-DD",
           [&o](const std::string &v) { return o.bToday = ParseDate(v, o.nYear, o.nMonth, o.nDay); }},
          {"--data", nullptr, "FILE", "saved-data block to give the chip (its settings), - for standard input", "a file name",
           [&o](const std::string &v) { return ParseFileName(v, o.strDataPath); }},
          {"--save", nullptr, "FILE", "write the chip's saved-data block to FILE, - for standard output", "a file name",
           [&o](const std::string &v) { return ParseFileName(v, o.strSavePath); }},
          SettingOption(o.astrSettings),
          {"--months", nullptr, "N",
           "draw N consecutive months from TEXT's as one picture of chips in rows,\n"
           "each at the largest of their own sizes (or --size), 1 to 240",
           "an integer from 1 to 240",
           [&o](const std::string &v) { return ParseInteger(v, 1, kMaxSheetMonths, o.nMonths); }},
          {"--columns", nullptr, "K", "chips per row with --months, 1 to 240 (default 4)", "an integer from 1 to 240",
           [&o](const std::string &v) { return o.bColumns = ParseInteger(v, 1, kMaxSheetMonths, o.nColumns); }},
          {"--scale", nullptr, "N",
           "draw N times larger, 1 to 8: the font heights, spacings and shadow depth\n"
           "of the chip and its settings (the block --save writes keeps them as they are)",
           "an integer from 1 to 8", [&o](const std::string &v) { return ParseInteger(v, 1, kMaxScale, o.nScale); }},
          {"--dpi", nullptr, "D", "write D dots per inch into the PNG, for print, 72 to 2400",
           "an integer from 72 to 2400",
           [&o](const std::string &v) { return ParseInteger(v, kMinDotsPerInch, kMaxDotsPerInch, o.nDotsPerInch); }},
          PluginOption(o.strPluginPath),
  };
}

namespace {

// The handler for TEXT returns nothing, so no month is refused at this point; the text is stored
// as typed.
CommandSyntax RenderSyntax(RenderOptions &o) {
  return CommandSyntax{
      "orvocal render [OPTIONS] [TEXT]",
      "Draws one calendar chip and writes it as a PNG picture. TEXT names the month:\n"
      "0 this month (the default), +1 or -1 counted from it, 2003/01 or 0302 a fixed one.\n",
      RenderRules(o),
      "TEXT",
      [&o](const std::string &v) { o.strText = v; },
  };
}

}  // namespace

// A fresh struct has an empty face, so the face is set after the assignment. Code that uses
// RenderRules on a record of its own needs this call first.
void ResetRenderOptions(RenderOptions &options) {
  options = RenderOptions{};
  options.strFace = kDefaultFace;
}

// The reset must come before parsing, or it would wipe the values just read. It also empties
// astrSettings, to which --set only appends, so that nothing carries over from an earlier parse.
bool ParseRenderOptions(const std::vector<std::string> &args, RenderOptions &options, std::string &strError) {
  ResetRenderOptions(options);
  return ParseCommandLine(RenderSyntax(options), args, options.bHelp, strError);
}

void DescribeRender(const SyntaxVisitor &visit) {
  RenderOptions options;
  ResetRenderOptions(options);
  visit(RenderSyntax(options));
}

std::string SheetOptionsError(const RenderOptions &options) {
  return options.bColumns && options.nMonths == 0 ? "--columns needs --months" : "";
}

// The rules need a record to refer to, but none of its values reach the help, so it is not reset
// to the default face.
std::string RenderHelpText() {
  RenderOptions options;
  return CommandHelp(RenderSyntax(options));
}
