// orvocal about and orvocal configure: the plug-in's own windows, shown for a person or played
// by a scenario of the scripted user, with the export's result on standard output.
#include "CommandOptions.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "ModalPlay.h"
#include "PluginLocation.h"
#include "PluginModule.h"

#include <functional>
#include <optional>

namespace {

CommandSyntax DialogSyntax(const char *pszUsage, const char *pszSummary, std::string &strPluginPath,
                           std::string &strScenario) {
  return CommandSyntax{pszUsage, pszSummary, {PluginOption(strPluginPath), ScenarioOption(strScenario)}, nullptr,
                       nullptr};
}

int RunDialog(const char *pszUsage, const char *pszSummary, const std::vector<std::string> &args,
              const std::function<int(const PluginExports &)> &show) {
  std::string strPlugin, strScenario, strError;
  bool bHelp = false;
  const CommandSyntax syntax = DialogSyntax(pszUsage, pszSummary, strPlugin, strScenario);
  if (!ParseCommandLine(syntax, args, bHelp, strError)) return Fail(kExitUsage, strError);
  if (bHelp) {
    return Print(CommandHelp(syntax)) ? kExitOk : kExitFailure;
  }
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) return Fail(kExitFailure, strError);
  std::optional<int> nResult;
  const bool bPlayed = PlayModal(strScenario, [&] { return show(plugin.Exports()); }, nResult, strError);
  if (nResult && !Print(std::to_string(*nResult) + "\n")) return kExitFailure;
  return bPlayed ? kExitOk : Fail(kExitFailure, strError);
}

const char kAboutUsage[] = "orvocal about [OPTIONS]";
const char kAboutSummary[] =
    "Shows the plug-in's About box and prints its result: 0 after OK, 1 after Esc or\n"
    "the close box.\n";
const char kConfigureUsage[] = "orvocal configure [OPTIONS]";
const char kConfigureSummary[] = "Shows the plug-in's configuration message and prints its result (0).\n";

void DescribeDialog(const char *pszUsage, const char *pszSummary, const SyntaxVisitor &visit) {
  std::string strPlugin, strScenario;
  visit(DialogSyntax(pszUsage, pszSummary, strPlugin, strScenario));
}

}  // namespace

void DescribeAbout(const SyntaxVisitor &visit) { DescribeDialog(kAboutUsage, kAboutSummary, visit); }

void DescribeConfigure(const SyntaxVisitor &visit) { DescribeDialog(kConfigureUsage, kConfigureSummary, visit); }

int RunAbout(const std::vector<std::string> &args) {
  return RunDialog(kAboutUsage, kAboutSummary, args, [](const PluginExports &e) { return e.DrawExAbout(nullptr); });
}

int RunConfigure(const std::vector<std::string> &args) {
  return RunDialog(kConfigureUsage, kConfigureSummary, args, [](const PluginExports &e) { return e.DrawExConfigure(); });
}
