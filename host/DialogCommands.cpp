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

// The rules write into the caller's two strings, which must outlive the syntax. The null operand
// makes the parser refuse any bare argument.
CommandSyntax DialogSyntax(const char *pszUsage, const char *pszSummary, std::string &strPluginPath,
                           std::string &strScenario) {
  return CommandSyntax{pszUsage, pszSummary, {PluginOption(strPluginPath), ScenarioOption(strScenario)}, nullptr,
                       nullptr};
}

// The export's result as the command prints it.
using ResultText = std::string (*)(int nResult);

// Results other than 0 and 1 are printed as numbers, so 2 gives "2".
std::string AboutResultText(int nResult) {
  return nResult == 0 ? "ok" : nResult == 1 ? "cancelled" : std::to_string(nResult);
}

std::string NumberText(int nResult) { return std::to_string(nResult); }

// Shared course of both commands: read the options, check that the window can be shown or played,
// load the plug-in, call the export through show and print what it returned. The exit code tells
// whether this worked, not what was answered: a cancelled About box still exits with 0.
int RunDialog(const char *pszUsage, const char *pszSummary, const std::vector<std::string> &args,
              const std::function<int(const PluginExports &)> &show, ResultText resultText) {
  std::string strPlugin, strScenario, strError;
  if (const std::optional<int> nExit = ReadCommandLine(DialogSyntax(pszUsage, pszSummary, strPlugin, strScenario), args))
    return *nExit;
  // Checked before loading, so a run that cannot show its window ends as a usage error without
  // touching the plug-in.
  if (const std::string strNoScreen = NoScreenReason(strScenario, ""); !strNoScreen.empty())
    return Fail(kExitUsage, strNoScreen);
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) return Fail(kExitFailure, strError);
  // Stays empty until there is a result, which keeps "no result" apart from a result of 0.
  std::optional<int> nResult;
  const bool bPlayed = PlayModal(strScenario, [&] { return show(plugin.Exports()); }, nResult, strError);
  // A result is printed even when the playing failed; the failure is reported after it. Print has
  // already told of its own failure, so only the exit code is left to return.
  if (nResult && !Print(resultText(*nResult) + "\n")) return kExitFailure;
  return bPlayed ? kExitOk : Fail(kExitFailure, strError);
}

const char kAboutUsage[] = "orvocal about [OPTIONS]";
const char kAboutSummary[] =
    "Shows the plug-in's About box and prints its result: ok after OK, cancelled after\n"
    "Esc or the close box.\n";
const char kConfigureUsage[] = "orvocal configure [OPTIONS]";
const char kConfigureSummary[] = "Shows the plug-in's configuration message and prints its result (0).\n";

// The strings exist only to give the rules something to bind to. They end with this call, so the
// visitor must not keep the syntax or apply its rules later.
void DescribeDialog(const char *pszUsage, const char *pszSummary, const SyntaxVisitor &visit) {
  std::string strPlugin, strScenario;
  visit(DialogSyntax(pszUsage, pszSummary, strPlugin, strScenario));
}

}  // namespace

void DescribeAbout(const SyntaxVisitor &visit) { DescribeDialog(kAboutUsage, kAboutSummary, visit); }

void DescribeConfigure(const SyntaxVisitor &visit) { DescribeDialog(kConfigureUsage, kConfigureSummary, visit); }

int RunAbout(const std::vector<std::string> &args) {
  return RunDialog(kAboutUsage, kAboutSummary, args, [](const PluginExports &e) { return e.DrawExAbout(nullptr); },
                   AboutResultText);
}

int RunConfigure(const std::vector<std::string> &args) {
  return RunDialog(kConfigureUsage, kConfigureSummary, args, [](const PluginExports &e) { return e.DrawExConfigure(); },
                   NumberText);
}
