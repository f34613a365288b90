// orvocal: a host for the calendar plug-in that drives it only through its exports.
#include "CommandTable.h"
#include "Commands.h"
#include "HostPlatform.h"

namespace {

int RunCommand(const std::vector<std::string> &all) {
  if (all.empty()) return Fail(kExitUsage, "no command given (try orvocal --help)");
  const std::string strCommand = all[0];
  const std::vector<std::string> args(all.begin() + 1, all.end());
  if (strCommand == "--help" || strCommand == "-h") return Print(OverallHelp()) ? kExitOk : kExitFailure;
  if (const CommandEntry *pEntry = FindCommand(strCommand)) return pEntry->run(args);
  return Fail(kExitUsage, "unknown command '" + strCommand + "' (try orvocal --help)");
}

}  // namespace

int main(int argc, char **argv) { return FinishOutput(RunCommand(CommandArguments(argc, argv))); }
