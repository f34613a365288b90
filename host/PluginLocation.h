// Which plug-in a host loads.
#pragma once

#include <string>
#include <vector>

// Where orvocal looks for its plug-in when none is named, in order: beside the executable, in
// the library folder of an installation (../lib/orvocal/) and in the build tree's plugin folder
// next to the executable's.
std::vector<std::string> DefaultPluginPlaces();

// The first of DefaultPluginPlaces() that holds a regular file, or "" when none does.
std::string FindDefaultPlugin();

// Every place of DefaultPluginPlaces() with what it holds instead of the plug-in:
// "/a/OrvoCalDxl.so (No such file or directory), ...".
std::string SearchedPluginPlaces();

// The plug-in the user named, as an absolute path, so that the loader opens that file and
// does not search its own places for the name; with no name, FindDefaultPlugin(), "" when that
// finds none (PluginModule::Load then names the places).
std::string ResolvePluginPath(const std::string &strGiven);
