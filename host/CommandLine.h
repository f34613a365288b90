// The program's command line as the subcommands read it.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, as UTF-8 text.
std::vector<std::string> CommandArguments(int argc, char **argv);
