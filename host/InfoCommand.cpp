// orvocal info: the plug-in's identification record, as DrawExSpecification fills it.
#include "Commands.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "TextCodec.h"

#include <cstdio>
#include <cstring>

namespace {

const char kSpecHelp[] =
    "usage: orvocal info [--plugin PATH]\n"
    "\n"
    "Prints the identification record the plug-in reports to its host.\n"
    "\n"
    "  --plugin PATH  plug-in library to load (default: the one beside orvocal)\n"
    "  -h, --help     show this help\n";

bool ParseSpecOptions(const std::vector<std::string> &args, std::string &strPlugin, bool &bHelp,
                      std::string &strError) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      bHelp = true;
    } else if (args[i] == "--plugin" && i + 1 < args.size() && !args[i + 1].empty()) {
      strPlugin = args[++i];
    } else if (args[i].starts_with("--plugin=") && args[i].size() > 9) {
      strPlugin = args[i].substr(9);
    } else {
      strError = args[i] == "--plugin" ? "--plugin needs a value (a file name)" : "unexpected argument '" + args[i] + "'";
      return false;
    }
  }
  return true;
}

}  // namespace

int RunInfo(const std::vector<std::string> &args) {
  std::string strPlugin, strError;
  bool bHelp = false;
  if (!ParseSpecOptions(args, strPlugin, bHelp, strError)) return Fail(kExitUsage, strError);
  if (bHelp) {
    std::fputs(kSpecHelp, stdout);
    return kExitOk;
  }
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) return Fail(kExitFailure, strError);

  PluginSpecInfo record{};
  plugin.Exports().DrawExSpecification(&record);
  std::string strName(record.szName, strnlen(record.szName, sizeof record.szName));
  std::string strNameUtf8;
  if (!Cp932ToUtf8(strName, strNameUtf8)) strNameUtf8 = "(not code page 932)";
  std::printf("name:    %s\n", strNameUtf8.c_str());
  std::printf("dwSpec1: %u\n", static_cast<unsigned>(record.dwSpec1));
  std::printf("dwSpec2: %u\n", static_cast<unsigned>(record.dwSpec2));
  std::printf("dwSpec3: %u\n", static_cast<unsigned>(record.dwSpec3));
  std::printf("dwSpec4: %u\n", static_cast<unsigned>(record.dwSpec4));
  std::printf("dwSpec5: %u\n", static_cast<unsigned>(record.dwSpec5));
  return kExitOk;
}
