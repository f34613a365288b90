// Where the running program lives, so files installed beside it can be found.
#pragma once

#include <string>

// Directory of the running executable without a trailing separator, or "" when unknown.
std::string ExecutableDirectory();
