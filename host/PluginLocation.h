// Which plug-in a host loads.
#pragma once

#include <string>

// The plug-in the user named, as an absolute path, so that the loader opens that file and
// does not search its own places for the name; with no name, the default plug-in: the one
// beside the executable, else the one in the build tree's plugin folder next to the
// executable's. When neither exists, the first place, so that a message can name it.
std::string ResolvePluginPath(const std::string &strGiven);
