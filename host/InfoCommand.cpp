// orvocal info: the plug-in's identification record, as DrawExSpecification fills it.
#include "CommandOptions.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "PluginLocation.h"
#include "PluginModule.h"

#include <cstdio>
#include <cstring>

namespace {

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

int RunInfo(const std::vector<std::string> &args) {
  std::string strPlugin, strError;
  // A value here is the exit code to leave with at once; an empty result means the command goes
  // on.
  if (const std::optional<int> nExit = ReadCommandLine(InfoSyntax(strPlugin), args)) return *nExit;
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) return Fail(kExitFailure, strError);

  // Zeroed first, so a field the plug-in leaves alone prints as 0 or as an empty name.
  PluginSpecInfo record{};
  plugin.Exports().DrawExSpecification(&record);
  // A name that fills all 52 bytes of szName has no terminating null, so strnlen stops at the
  // array's end.
  std::string strName(record.szName, strnlen(record.szName, sizeof record.szName));
  std::string strNameUtf8;
  // A name that does not convert is replaced by a note; the numbers still print and the command
  // still succeeds.
  if (!Cp932ToUtf8(strName, strNameUtf8)) strNameUtf8 = "(not code page 932)";
  std::printf("name:    %s\n", strNameUtf8.c_str());
  // DWORD is an unsigned long on Windows, so the cast gives %u the type it reads.
  std::printf("dwSpec1: %u\n", static_cast<unsigned>(record.dwSpec1));
  std::printf("dwSpec2: %u\n", static_cast<unsigned>(record.dwSpec2));
  std::printf("dwSpec3: %u\n", static_cast<unsigned>(record.dwSpec3));
  std::printf("dwSpec4: %u\n", static_cast<unsigned>(record.dwSpec4));
  std::printf("dwSpec5: %u\n", static_cast<unsigned>(record.dwSpec5));
  return kExitOk;
}
