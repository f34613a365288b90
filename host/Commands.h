// The subcommands of orvocal; each returns the process's exit code.
#pragma once

#include "CommandOptions.h"
#include "ConsoleOutput.h"

#include <string>
#include <vector>

// Exit codes: success, a failure while running, a wrong command line.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// orvocal edit: the settings sheet was cancelled, nothing was written.
constexpr int kExitCancelled = 3;

int RunRender(const std::vector<std::string> &args);
int RunInfo(const std::vector<std::string> &args);
int RunSettings(const std::vector<std::string> &args);
int RunAbout(const std::vector<std::string> &args);
int RunConfigure(const std::vector<std::string> &args);
int RunEdit(const std::vector<std::string> &args);
int RunVersion(const std::vector<std::string> &args);

// Each command's syntax, for the manual page and the completion (CommandTable.h).
void DescribeRender(const SyntaxVisitor &visit);
void DescribeInfo(const SyntaxVisitor &visit);
void DescribeSettings(const SyntaxVisitor &visit);
void DescribeAbout(const SyntaxVisitor &visit);
void DescribeConfigure(const SyntaxVisitor &visit);
void DescribeEdit(const SyntaxVisitor &visit);
void DescribeVersion(const SyntaxVisitor &visit);
