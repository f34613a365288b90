// What a loaded plug-in says about itself, as orvocal prints it (UTF-8 lines).
#pragma once

#include "PluginModule.h"

#include <string>

// The identification record DrawExSpecification fills: its name and the five numbers.
std::string IdentificationText(const PluginModule &plugin);

// The file and product versions of the module's version record, or a line saying it has none.
std::string VersionRecordText(const PluginModule &plugin);
