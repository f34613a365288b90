/*
 * Walks a command's arguments from left to right against its option table and hands each value to
 * the matching rule, whose apply function checks and stores it. Values are stored as they are
 * read, so a later error leaves the earlier ones in place. ReadCommandLine turns the outcome into
 * an exit code or a go-ahead, and CommandHelp formats the same table for people.
 */
#include "CommandOptions.h"

#include "Commands.h"
#include "HostPlatform.h"
#include "OptionValues.h"

#include <algorithm>

namespace {

// Colours are spelt both ways; the table and the help spell them "colour".
std::string TableSpelling(const std::string &strName) {
  const size_t nColor = strName.find("color");
  if (nColor == std::string::npos || strName.compare(nColor, 6, "colour") == 0) return strName;
  // "--color" is found at 2, so the "u" goes in at 6 and gives "--colour".
  return std::string(strName).insert(nColor + 4, "u");
}

// The result points into syntax.rules, so it is good only while that table lives unchanged. Short
// names are compared as typed.
const OptionRule *FindRule(const CommandSyntax &syntax, const std::string &strName) {
  const std::string strSpelt = TableSpelling(strName);
  for (const OptionRule &rule : syntax.rules)
    if (strSpelt == rule.pszLong || (rule.pszShort && strName == rule.pszShort)) return &rule;
  return nullptr;
}

// "-1" is a month counted back, not an option.
bool IsOption(const std::string &strArg) {
  // A lone "-" is too short to be an option, so it counts as an operand.
  return strArg.size() > 1 && strArg[0] == '-' && !(strArg[1] >= '0' && strArg[1] <= '9');
}

std::string OptionNames(const char *pszShort, const char *pszLong, const char *pszValue) {
  std::string strNames = pszShort ? std::string(pszShort) + ", " + pszLong : std::string(pszLong);
  return pszValue ? strNames + " " + pszValue : strNames;
}

}  // namespace

bool ParseCommandLine(const CommandSyntax &syntax, const std::vector<std::string> &args, bool &bHelp,
                      std::string &strError) {
  bHelp = false;
  bool bOperand = false;
  bool bOptionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &strArg = args[i];
    if (bOptionsEnded || !IsOption(strArg)) {
      // applyOperand is called only when pszOperand is set, so a command without an operand may
      // leave it empty.
      if (!syntax.pszOperand || bOperand) {
        strError = "unexpected argument '" + strArg + "'" +
                   (syntax.pszOperand ? std::string(" (only one ") + syntax.pszOperand + ")" : std::string());
        return false;
      }
      syntax.applyOperand(strArg);
      bOperand = true;
      continue;
    }
    if (strArg == "--") {
      bOptionsEnded = true;
      continue;
    }
    // Arguments after the help option are not looked at, but an error before it still wins.
    if (strArg == "--help" || strArg == "-h") {
      bHelp = true;
      return true;
    }
    // Only long options split at '=', and at the first one: "--plugin=a=b" gives the value "a=b",
    // while "-o=x" is looked up whole.
    const size_t nEquals = strArg.starts_with("--") ? strArg.find('=') : std::string::npos;
    const std::string strName = strArg.substr(0, nEquals);
    const OptionRule *pRule = FindRule(syntax, strName);
    if (!pRule) {
      strError = "unknown option " + strName;
      return false;
    }
    std::string strValue;
    if (nEquals != std::string::npos) {
      strValue = strArg.substr(nEquals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, even "--help" or "--"; the increment
      // keeps the loop from reading it again.
      strValue = args[++i];
    } else {
      strError = strName + " needs a value (" + pRule->pszExpected + ")";
      return false;
    }
    if (!pRule->apply(strValue)) {
      strError = "bad value '" + strValue + "' for " + strName + " (expected " + pRule->pszExpected + ")";
      return false;
    }
  }
  return true;
}

std::optional<int> ReadCommandLine(const CommandSyntax &syntax, const std::vector<std::string> &args) {
  std::string strError;
  bool bHelp = false;
  if (!ParseCommandLine(syntax, args, bHelp, strError)) return Fail(kExitUsage, strError);
  if (!bHelp) return std::nullopt;
  return Print(CommandHelp(syntax)) ? kExitOk : kExitFailure;
}

std::string CommandHelp(const CommandSyntax &syntax) {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const OptionRule &rule : syntax.rules)
    lines.emplace_back(OptionNames(rule.pszShort, rule.pszLong, rule.pszValue), rule.pszHelp);
  lines.emplace_back(OptionNames("-h", "--help", nullptr), "show this help");
  size_t nColumn = 0;
  for (const auto &line : lines) nColumn = std::max(nColumn, line.first.size());
  // Two spaces before the names and two after the widest: with "--plugin PATH" (13) as the widest,
  // help texts start after 17 characters, and so do their continuation lines.
  const std::string strIndent(2 + nColumn + 2, ' ');
  std::string strHelp = std::string("usage: ") + syntax.pszUsage + "\n\n" + syntax.pszSummary + "\n";
  for (const auto &[strNames, strText] : lines) {
    strHelp += "  " + strNames + std::string(nColumn - strNames.size() + 2, ' ');
    for (char c : strText) strHelp += c == '\n' ? "\n" + strIndent : std::string(1, c);
    strHelp += "\n";
  }
  return strHelp;
}

// The rule keeps a reference to strPluginPath, which must outlive it.
OptionRule PluginOption(std::string &strPluginPath) {
  return {"--plugin", nullptr, "PATH", "plug-in library to load (default: the one beside orvocal)", "a file name",
          [&strPluginPath](const std::string &v) { return ParseFileName(v, strPluginPath); }};
}
