/*
 * Finds the plug-in file by paths relative to the executable or from a path the user gives.
 * FindDefaultPlugin and SearchedPluginPlaces both walk the list of DefaultPluginPlaces, so the
 * message names the places that were tried, in the same order.
 */
#include "PluginLocation.h"

#include "HostPlatform.h"
#include "Utf8Path.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> DefaultPluginPlaces() {
  const std::filesystem::path dir = Utf8Path(ExecutableDirectory());
  const std::filesystem::path candidates[] = {
      dir / ORVO_PLUGIN_FILE_NAME,
      dir / ".." / "lib" / "orvocal" / ORVO_PLUGIN_FILE_NAME,
      dir / ".." / "plugin" / ORVO_PLUGIN_FILE_NAME,
  };
  std::vector<std::string> places;
  // Normalised as text alone, so a place need not exist: "/opt/bin/../plugin" becomes
  // "/opt/plugin".
  for (const std::filesystem::path &candidate : candidates) places.push_back(PathUtf8(candidate.lexically_normal()));
  return places;
}

std::string FindDefaultPlugin() {
  for (const std::string &strPlace : DefaultPluginPlaces()) {
    std::error_code error;
    // With an error_code, a place that cannot be looked at is passed over instead of throwing.
    if (std::filesystem::is_regular_file(Utf8Path(strPlace), error)) return strPlace;
  }
  return std::string();
}

std::string SearchedPluginPlaces() {
  std::string strPlaces;
  for (const std::string &strPlace : DefaultPluginPlaces()) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(Utf8Path(strPlace), error);
    const std::string strWhy = error ? error.message() : "not a regular file";
    strPlaces += (strPlaces.empty() ? "" : ", ") + strPlace + " (" + strWhy + ")";
  }
  return strPlaces;
}

std::string ResolvePluginPath(const std::string &strGiven) {
  if (strGiven.empty()) return FindDefaultPlugin();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(Utf8Path(strGiven), error);
  // When no absolute path can be formed, the name goes on as given.
  return error ? strGiven : PathUtf8(absolute.lexically_normal());
}
