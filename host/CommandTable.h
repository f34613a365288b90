// orvocal's commands: what runs them and what describes their syntax, for the dispatch, the
// overall help, the manual page and the bash completion alike.
#pragma once

#include "CommandOptions.h"

#include <string>
#include <vector>

struct CommandEntry {
  const char *pszName;     // "render", or "--version"
  const char *pszOperand;  // "[TEXT]" as the overall help shows it, or ""
  const char *pszBrief;    // one line for the overall help
  int (*run)(const std::vector<std::string> &args);
  void (*describe)(const SyntaxVisitor &visit);
};

// In the order the help lists them.
const std::vector<CommandEntry> &CommandTable();

// Null for a name that is no command.
const CommandEntry *FindCommand(const std::string &strName);

// `orvocal --help`.
std::string OverallHelp();
