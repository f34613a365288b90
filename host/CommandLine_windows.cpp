// main's arguments are in the ANSI code page, which loses every character outside it (and is
// 932, not UTF-8, under a Japanese locale); the wide command line holds what was typed.
#include "CommandLine.h"

#include "WideText.h"

#include <windows.h>
#include <shellapi.h>

std::vector<std::string> CommandArguments(int, char **) {
  std::vector<std::string> args;
  int nArgs = 0;
  LPWSTR *ppszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs);
  if (!ppszArgs) return args;
  for (int i = 1; i < nArgs; ++i) {
    std::string strUtf8;
    // A lone surrogate has no UTF-8 form; the replacement matches no option and no month.
    if (!WideToMultiByte(CP_UTF8, ppszArgs[i], strUtf8)) strUtf8 = reinterpret_cast<const char *>(u8"\uFFFD");
    args.push_back(strUtf8);
  }
  LocalFree(ppszArgs);
  return args;
}
