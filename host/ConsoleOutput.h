// What orvocal prints. Every write to standard output and standard error is checked, so that a
// full disk or a closed pipe makes a run fail instead of passing for a success.
#pragma once

#include <string>

// Writes the text to standard output and flushes it; when not all of it got there, says so on
// standard error and returns false.
bool Print(const std::string &strText);

// Prints "orvocal: MESSAGE" as one line on standard error and returns nExitCode.
int Fail(int nExitCode, const std::string &strMessage);

// Prints "orvocal: MESSAGE" on standard error, a remark that changes nothing of the run.
void Note(const std::string &strMessage);

// The exit code once both streams are flushed: nExitCode, or a failure when either lost text.
int FinishOutput(int nExitCode);
