// orvocal --version: the release, then what the plug-in it would load says about itself.
#include "CommandOptions.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "PluginReport.h"

namespace {

// The option is built on the caller's string, which RunVersion examines after the command line is
// read; empty there means no path was given.
CommandSyntax VersionSyntax(std::string &strPluginPath) {
  return CommandSyntax{
      "orvocal --version [OPTIONS]",
      "Prints orvocal's release, then the identification and version record of the plug-in\n"
      "it loads, or where it looked when it found none.\n",
      {PluginOption(strPluginPath)},
      nullptr,
      nullptr,
  };
}

}  // namespace

// No command line is read here: the string only gives the syntax something to refer to, and it is
// gone once visit returns.
void DescribeVersion(const SyntaxVisitor &visit) {
  std::string strPlugin;
  visit(VersionSyntax(strPlugin));
}

int RunVersion(const std::vector<std::string> &args) {
  std::string strPlugin, strError;
  if (const std::optional<int> nExit = ReadCommandLine(VersionSyntax(strPlugin), args)) return *nExit;
  // Printed before the search for a plug-in, so the release appears even when loading one fails.
  if (!Print(std::string("orvocal ") + ORVO_RELEASE + "\n")) return kExitFailure;
  const std::string strPath = strPlugin.empty() ? FindDefaultPlugin() : ResolvePluginPath(strPlugin);
  // Finding no plug-in is a valid answer and exits with kExitOk, whereas one that is found but
  // fails to load gives kExitFailure.
  if (strPath.empty()) return Print("plug-in: none found (looked for " + SearchedPluginPlaces() + ")\n") ? kExitOk : kExitFailure;
  PluginModule plugin;
  if (!plugin.Load(strPath, strError)) return Fail(kExitFailure, strError);
  return Print("plug-in: " + strPath + "\n" + IdentificationText(plugin) + VersionRecordText(plugin)) ? kExitOk
                                                                                                    : kExitFailure;
}
