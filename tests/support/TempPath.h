// A name in the temporary folder that no other test process takes: suites run as parallel
// processes, and more than one build may run its tests on a machine at once.
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

inline std::filesystem::path UniqueTempPath(const std::string &strStem, const std::string &strExtension) {
  static std::atomic<unsigned> s_nNext{0};
  static const unsigned s_nStamp = std::random_device()();
  return std::filesystem::temp_directory_path() /
         (strStem + "_" + std::to_string(s_nStamp) + "_" + std::to_string(s_nNext++) + strExtension);
}
