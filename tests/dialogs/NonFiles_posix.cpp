/*
 * Returns the two device paths, and a FIFO in the folder as well when mkfifo succeeds.
 */
#include "NonFiles.h"

#include <sys/stat.h>

std::vector<std::string> NonFilePaths(const std::filesystem::path &folder) {
  std::vector<std::string> paths = {"/dev/zero", "/dev/null"};
  const std::filesystem::path fifo = folder / "fifo";
  if (mkfifo(fifo.c_str(), 0600) == 0) paths.push_back(fifo.string());
  return paths;
}
