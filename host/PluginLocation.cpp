/*
 * Turns the path a user gave, or none, into the one the loader gets, looking at the disk only to
 * choose between the default places.
 */
#include "PluginLocation.h"

#include "HostPlatform.h"
#include "Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace {

std::string DefaultPluginPath() {
  const std::filesystem::path dir = Utf8Path(ExecutableDirectory());
  const std::filesystem::path candidates[] = {
      dir / ORVO_PLUGIN_FILE_NAME,
      dir / ".." / "plugin" / ORVO_PLUGIN_FILE_NAME,
  };
  for (const std::filesystem::path &candidate : candidates) {
    std::error_code error;
    // The error_code form does not throw, so a place that cannot be examined counts as absent and
    // the next is tried.
    if (std::filesystem::is_regular_file(candidate, error)) return PathUtf8(candidate.lexically_normal());
  }
  return PathUtf8(candidates[0]);
}

}  // namespace

std::string ResolvePluginPath(const std::string &strGiven) {
  if (strGiven.empty()) return DefaultPluginPath();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(Utf8Path(strGiven), error);
  return error ? strGiven : PathUtf8(absolute.lexically_normal());
}
