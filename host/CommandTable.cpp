/*
 * Keeps one constant table that joins each command's name and help line to the functions that run
 * and describe it. FindCommand searches it by name and OverallHelp lists it, so a new entry shows
 * up in both.
 */
#include "CommandTable.h"

#include "Commands.h"

#include <algorithm>

const std::vector<CommandEntry> &CommandTable() {
  // Built at the first call and kept until the program ends, so the entry pointers FindCommand
  // hands out stay good.
  static const std::vector<CommandEntry> table = {
      {"render", "[TEXT]", "draw one chip, or a sheet of months, into a PNG file", RunRender, DescribeRender},
      {"settings", "FILE", "print the settings a saved-data block holds", RunSettings, DescribeSettings},
      {"edit", "[TEXT]", "edit a chip's month and settings in the plug-in's sheet", RunEdit, DescribeEdit},
      {"info", "", "print the plug-in's identification record", RunInfo, DescribeInfo},
      {"about", "", "show the plug-in's About box, print its result", RunAbout, DescribeAbout},
      {"configure", "", "show the plug-in's configuration message, print its result", RunConfigure,
       DescribeConfigure},
      {"--version", "", "print the release and the plug-in's identification and version record", RunVersion,
       DescribeVersion},
  };
  return table;
}

// The match is exact, and "--version" is found like any other command; "-h" and "--help" have no
// entry and give null.
const CommandEntry *FindCommand(const std::string &strName) {
  for (const CommandEntry &entry : CommandTable())
    if (strName == entry.pszName) return &entry;
  return nullptr;
}

std::string OverallHelp() {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const CommandEntry &entry : CommandTable()) {
    const std::string strOperand = entry.pszOperand;
    // Without an operand no space is added, which would otherwise count towards the column width.
    lines.emplace_back(strOperand.empty() ? std::string(entry.pszName) : entry.pszName + (" " + strOperand),
                       entry.pszBrief);
  }
  lines.emplace_back("-h, --help", "show this help");
  size_t nColumn = 0;
  for (const auto &line : lines) nColumn = std::max(nColumn, line.first.size());
  std::string strHelp =
      "usage: orvocal COMMAND [OPTIONS]\n"
      "\n"
      "A host for the calendar chip plug-in.\n"
      "\n"
      "commands:\n";
  // The widest names, such as "settings FILE", take 13 characters, so "info" is followed by 13 - 4
  // + 2 = 11 spaces.
  for (const auto &[strNames, strBrief] : lines)
    strHelp += "  " + strNames + std::string(nColumn - strNames.size() + 2, ' ') + strBrief + "\n";
  return strHelp + "\nEach command's options: orvocal COMMAND --help; all of it: man orvocal.\n";
}
