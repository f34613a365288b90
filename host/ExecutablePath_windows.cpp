/*
 * Asks Windows for the executable's path; one that fills the buffer may be cut off and counts as
 * unknown.
 */
#include "ExecutablePath.h"

#include <windows.h>

#include <filesystem>

std::string ExecutableDirectory() {
  char szPath[MAX_PATH];
  DWORD nLength = GetModuleFileNameA(nullptr, szPath, MAX_PATH);
  if (nLength == 0 || nLength >= MAX_PATH) return std::string();
  return std::filesystem::path(std::string(szPath, nLength)).parent_path().string();
}
