#include "CommandLine.h"

// The arguments arrive in the locale's encoding, which is UTF-8 where orvocal runs.
std::vector<std::string> CommandArguments(int argc, char **argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}
