/*
 * Returns the NUL device alone and leaves the folder unused.
 */
#include "NonFiles.h"

std::vector<std::string> NonFilePaths(const std::filesystem::path &) { return {"NUL"}; }
