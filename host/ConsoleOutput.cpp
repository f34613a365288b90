#include "ConsoleOutput.h"

#include "Commands.h"
#include "HostPlatform.h"
#include "MessageText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A console gets the text as Unicode, anything else its UTF-8 bytes (WriteStandardText).
bool WriteAll(std::FILE *pStream, const std::string &strText) {
  errno = 0;
  return WriteStandardText(pStream == stderr, strText) && std::fflush(pStream) == 0;
}

std::string StreamReason() { return errno != 0 ? std::strerror(errno) : "the stream refused it"; }

// Said once: what stays in the buffer fails again at every flush.
bool g_bOutputLost = false;

void ReportLostOutput() {
  if (!g_bOutputLost) Fail(kExitFailure, "cannot write to standard output: " + StreamReason());
  g_bOutputLost = true;
}

}  // namespace

bool Print(const std::string &strText) {
  if (!g_bOutputLost && WriteAll(stdout, strText)) return true;
  ReportLostOutput();
  return false;
}

int Fail(int nExitCode, const std::string &strMessage) {
  // Names from the command line may hold line breaks and bytes that are no text.
  WriteAll(stderr, "orvocal: " + MessageLine(strMessage) + "\n");
  return nExitCode;
}

void Note(const std::string &strMessage) { Fail(kExitOk, strMessage); }

int FinishOutput(int nExitCode) {
  if (g_bOutputLost || !WriteAll(stdout, std::string()) || std::ferror(stdout)) {
    ReportLostOutput();
    if (nExitCode == kExitOk) nExitCode = kExitFailure;
  }
  if (!WriteAll(stderr, std::string()) || std::ferror(stderr)) {
    if (nExitCode == kExitOk) nExitCode = kExitFailure;
  }
  return nExitCode;
}
