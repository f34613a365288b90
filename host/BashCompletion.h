// The bash completion of orvocal, from the command table: the commands, each command's options
// (file names after those that take a FILE or PATH) and the --set names.
#pragma once

#include <string>

std::string BashCompletion();
