#include "RenderOptions.h"

#include "OptionValues.h"

#include <functional>

namespace {

// Written as UTF-8 like everything on the command line; converted when the chip is made.
const char *const kDefaultFace = reinterpret_cast<const char *>(u8"ＭＳ ゴシック");

struct OptionRule {
  const char *pszLong;
  const char *pszShort;  // or nullptr
  const char *pszExpected;  // the value's form, for the message when it is bad
  std::function<bool(const std::string &, RenderOptions &)> apply;
};

const std::vector<OptionRule> &Rules() {
  static const std::vector<OptionRule> rules = {
      {"--output", "-o", "a file name",
       [](const std::string &v, RenderOptions &o) { o.strOutput = v; return !v.empty(); }},
      {"--size", nullptr, "WxH, each side 1 to 4096",
       [](const std::string &v, RenderOptions &o) {
         return o.bSize = ParseSize(v, kMaxChipSide, o.nWidth, o.nHeight);
       }},
      {"--font", nullptr, "a face name",
       [](const std::string &v, RenderOptions &o) { o.strFace = v; return !v.empty(); }},
      {"--font-height", nullptr, "an integer from -1000 to 1000",
       [](const std::string &v, RenderOptions &o) { return ParseInteger(v, -1000, 1000, o.nFontHeight); }},
      {"--font-weight", nullptr, "an integer from 0 to 1000",
       [](const std::string &v, RenderOptions &o) { return ParseInteger(v, 0, 1000, o.nFontWeight); }},
      {"--text-color", nullptr, "RRGGBB in hexadecimal",
       [](const std::string &v, RenderOptions &o) { return ParseColour(v, o.crText); }},
      {"--back-color", nullptr, "RRGGBB in hexadecimal",
       [](const std::string &v, RenderOptions &o) { return ParseColour(v, o.crBack); }},
      {"--today", nullptr, "a date YYYY-MM-DD",
       [](const std::string &v, RenderOptions &o) {
         return o.bToday = ParseDate(v, o.nYear, o.nMonth, o.nDay);
       }},
      {"--data", nullptr, "a file name",
       [](const std::string &v, RenderOptions &o) { o.strDataPath = v; return !v.empty(); }},
      {"--save", nullptr, "a file name",
       [](const std::string &v, RenderOptions &o) { o.strSavePath = v; return !v.empty(); }},
      {"--plugin", nullptr, "a file name",
       [](const std::string &v, RenderOptions &o) { o.strPluginPath = v; return !v.empty(); }},
  };
  return rules;
}

const OptionRule *FindRule(const std::string &strName) {
  for (const OptionRule &rule : Rules())
    if (strName == rule.pszLong || (rule.pszShort && strName == rule.pszShort)) return &rule;
  return nullptr;
}

// "-1" is a month counted back, not an option.
bool IsOption(const std::string &strArg) {
  return strArg.size() > 1 && strArg[0] == '-' && !(strArg[1] >= '0' && strArg[1] <= '9');
}

}  // namespace

bool ParseRenderOptions(const std::vector<std::string> &args, RenderOptions &options, std::string &strError) {
  options = RenderOptions{};
  options.strFace = kDefaultFace;
  bool bText = false;
  bool bOptionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &strArg = args[i];
    if (bOptionsEnded || !IsOption(strArg)) {
      if (bText) {
        strError = "unexpected argument '" + strArg + "' (only one TEXT)";
        return false;
      }
      options.strText = strArg;
      bText = true;
      continue;
    }
    if (strArg == "--") {
      bOptionsEnded = true;
      continue;
    }
    if (strArg == "--help" || strArg == "-h") {
      options.bHelp = true;
      return true;
    }
    size_t nEquals = strArg.starts_with("--") ? strArg.find('=') : std::string::npos;
    std::string strName = strArg.substr(0, nEquals);
    const OptionRule *pRule = FindRule(strName);
    if (!pRule) {
      strError = "unknown option " + strName;
      return false;
    }
    std::string strValue;
    if (nEquals != std::string::npos) {
      strValue = strArg.substr(nEquals + 1);
    } else if (i + 1 < args.size()) {
      strValue = args[++i];
    } else {
      strError = strName + " needs a value (" + pRule->pszExpected + ")";
      return false;
    }
    if (!pRule->apply(strValue, options)) {
      strError = "bad value '" + strValue + "' for " + strName + " (expected " + pRule->pszExpected + ")";
      return false;
    }
  }
  return true;
}

const char *RenderHelpText() {
  return reinterpret_cast<const char *>(
      u8"usage: orvocal render [OPTIONS] [TEXT]\n"
      u8"\n"
      u8"Draws one calendar chip and writes it as a PNG picture. TEXT names the month:\n"
      u8"0 this month (the default), +1 or -1 counted from it, 2003/01 or 0302 a fixed one.\n"
      u8"\n"
      u8"  -o, --output FILE    PNG file to write (default calendar.png)\n"
      u8"  --size WxH           picture size in pixels (default: the chip's own size)\n"
      u8"  --font FACE          chip font (default ＭＳ ゴシック)\n"
      u8"  --font-height N      font height as in a LOGFONT, negative for a character height\n"
      u8"                       (default -16)\n"
      u8"  --font-weight N      400 normal, 700 bold (default 400)\n"
      u8"  --text-color RRGGBB  chip text colour (default 000000)\n"
      u8"  --back-color RRGGBB  chip background colour (default FFFFFF)\n"
      u8"  --today YYYY-MM-DD   the date the chip takes as today\n"
      u8"  --data FILE          saved-data block to give the chip (its settings)\n"
      u8"  --save FILE          write the chip's saved-data block to FILE\n"
      u8"  --plugin PATH        plug-in library to load (default: the one beside orvocal)\n"
      u8"  -h, --help           show this help\n");
}
