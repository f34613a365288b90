/*
 * Finds the program through the kernel's /proc/self/exe link, whatever the current directory is.
 */
#include "ExecutablePath.h"

#include <filesystem>
#include <system_error>

std::string ExecutableDirectory() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::string();
  return exe.parent_path().string();
}
