// orvocal info: the plug-in's identification record, as DrawExSpecification fills it.
#include "CommandOptions.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "PluginReport.h"

namespace {

// The option is built on the caller's string, where RunInfo finds the path after ReadCommandLine.
CommandSyntax InfoSyntax(std::string &strPluginPath) {
  return CommandSyntax{
      "orvocal info [OPTIONS]",
      "Prints the identification record the plug-in reports to its host.\n",
      {PluginOption(strPluginPath)},
      nullptr,
      nullptr,
  };
}

}  // namespace

void DescribeInfo(const SyntaxVisitor &visit) {
  // Only gives the option a string to be built on; its value is not used.
  std::string strPlugin;
  visit(InfoSyntax(strPlugin));
}

int RunInfo(const std::vector<std::string> &args) {
  std::string strPlugin, strError;
  // An exit code here means the command line already settled the outcome, so the plug-in is not
  // loaded.
  if (const std::optional<int> nExit = ReadCommandLine(InfoSyntax(strPlugin), args)) return *nExit;
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) return Fail(kExitFailure, strError);
  return Print(IdentificationText(plugin)) ? kExitOk : kExitFailure;
}
