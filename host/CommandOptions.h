// The one command-line reader of every orvocal command, and the help's list of options, both
// from the command's table: "--name value", "--name=value" or "-o value"; -h or --help; "--"
// ends the options, so that an operand may start with '-'; at most one operand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct OptionRule {
  const char *pszLong;      // "--output"
  const char *pszShort;     // "-o", or nullptr
  const char *pszValue;     // the value's name in the help, "FILE"
  const char *pszHelp;      // what it is, with its default; lines after a '\n' are indented
  const char *pszExpected;  // the value's form, for the message when it is bad
  std::function<bool(const std::string &)> apply;  // false for a bad value
};

struct CommandSyntax {
  const char *pszUsage;    // "orvocal render [OPTIONS] [TEXT]"
  const char *pszSummary;  // what the command does, as lines ending in '\n'
  std::vector<OptionRule> rules;
  const char *pszOperand = nullptr;  // "TEXT", the one operand it takes, or none
  std::function<void(const std::string &)> applyOperand;
};

// False with a one-line reason for an unknown option, a missing or bad value, or an operand the
// command does not take. -h or --help sets bHelp and ends the reading.
bool ParseCommandLine(const CommandSyntax &syntax, const std::vector<std::string> &args, bool &bHelp,
                      std::string &strError);

// ParseCommandLine at a command's start: nothing when the command is to run, else the exit code
// once the help or the reason was printed.
std::optional<int> ReadCommandLine(const CommandSyntax &syntax, const std::vector<std::string> &args);

// Usage, summary and one line per option, -h, --help last.
std::string CommandHelp(const CommandSyntax &syntax);

// Hands a command's syntax, bound to storage of its own, to a reader of the table (the help, the
// manual page, the completion).
using SyntaxVisitor = std::function<void(const CommandSyntax &)>;

// --plugin PATH, which every command that loads the plug-in takes.
OptionRule PluginOption(std::string &strPluginPath);
