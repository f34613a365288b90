// orvocal settings: what a saved-data block gives a chip, field by field.
#include "ChipSettings.h"
#include "CommandOptions.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "SettingsText.h"


namespace {

struct SettingsOptions {
  std::string strBlockPath;
  std::string strPluginPath;
};

CommandSyntax SettingsSyntax(SettingsOptions &o) {
  return CommandSyntax{
      "orvocal settings [OPTIONS] FILE",
      "Prints the settings a chip takes from the saved-data block in FILE (as render --save\n"
      "writes and --data reads it; - for standard input), one NAME=VALUE line per field, as\n"
      "render --set takes them.\n",
      {PluginOption(o.strPluginPath)},
      "FILE",
      [&o](const std::string &v) { o.strBlockPath = v; },
  };
}

}  // namespace

void DescribeSettings(const SyntaxVisitor &visit) {
  SettingsOptions options;
  visit(SettingsSyntax(options));
}

int RunSettings(const std::vector<std::string> &args) {
  SettingsOptions options;
  if (const std::optional<int> nExit = ReadCommandLine(SettingsSyntax(options), args)) return *nExit;
  if (options.strBlockPath.empty()) return Fail(kExitUsage, "no block FILE given (try orvocal settings --help)");
  std::string strError;
  ByteVector block;
  if (!ReadSavedBlockFile(options.strBlockPath, block, strError)) return Fail(kExitFailure, strError);
  PluginModule plugin;
  CCalendarSettings settings;
  if (!plugin.Load(ResolvePluginPath(options.strPluginPath), strError) ||
      !ReadChipSettings(plugin.Exports(), block, settings, strError))
    return Fail(kExitFailure, strError);
  return Print(ListSettings(settings)) ? kExitOk : kExitFailure;
}
