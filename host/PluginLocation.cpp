#include "PluginLocation.h"

#include "HostPlatform.h"

#include <filesystem>
#include <system_error>

namespace {

std::string DefaultPluginPath() {
  const std::filesystem::path dir = ExecutableDirectory();
  const std::filesystem::path candidates[] = {
      dir / ORVO_PLUGIN_FILE_NAME,
      dir / ".." / "plugin" / ORVO_PLUGIN_FILE_NAME,
  };
  for (const std::filesystem::path &candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
  }
  return candidates[0].string();
}

}  // namespace

std::string ResolvePluginPath(const std::string &strGiven) {
  if (strGiven.empty()) return DefaultPluginPath();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(strGiven, error);
  return error ? strGiven : absolute.lexically_normal().string();
}
