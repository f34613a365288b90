// orvocal(1), the manual page, in roff, from the command table: every command with its options
// as their help gives them, the --set names with the values they take, and the scenario format.
#pragma once

#include <string>

std::string ManualPage();
