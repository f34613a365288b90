// orvocal: a host for the calendar plug-in that drives it only through its exports.
#include "Commands.h"
#include "HostPlatform.h"
#include "MessageText.h"

#include <cstdio>

namespace {

const char kHelp[] =
    "usage: orvocal COMMAND [OPTIONS]\n"
    "\n"
    "A host for the calendar chip plug-in.\n"
    "\n"
    "commands:\n"
    "  render [TEXT]  draw one chip into a PNG file (orvocal render --help)\n"
    "  settings FILE  print the settings a saved-data block holds (orvocal settings --help)\n"
    "  edit [TEXT]    edit a chip's month and settings in the plug-in's sheet\n"
    "                 (orvocal edit --help)\n"
    "  info           print the plug-in's identification record\n"
    "  about          show the plug-in's About box, print its result\n"
    "  configure      show the plug-in's configuration message, print its result\n"
    "\n"
    "  --version      print the release and the plug-in's identification and version\n"
    "                 record (orvocal --version --help)\n"
    "  -h, --help     show this help\n";

}  // namespace

int Fail(int nExitCode, const std::string &strMessage) {
  // Names from the command line may hold line breaks and bytes that are no text.
  std::fprintf(stderr, "orvocal: %s\n", MessageLine(strMessage).c_str());
  return nExitCode;
}

int main(int argc, char **argv) {
  const std::vector<std::string> all = CommandArguments(argc, argv);
  if (all.empty()) return Fail(kExitUsage, "no command given (try orvocal --help)");
  const std::string strCommand = all[0];
  const std::vector<std::string> args(all.begin() + 1, all.end());
  if (strCommand == "--help" || strCommand == "-h") {
    std::fputs(kHelp, stdout);
    return kExitOk;
  }
  if (strCommand == "--version") return RunVersion(args);
  if (strCommand == "render") return RunRender(args);
  if (strCommand == "settings") return RunSettings(args);
  if (strCommand == "info") return RunInfo(args);
  if (strCommand == "edit") return RunEdit(args);
  if (strCommand == "about") return RunAbout(args);
  if (strCommand == "configure") return RunConfigure(args);
  return Fail(kExitUsage, "unknown command '" + strCommand + "' (try orvocal --help)");
}
