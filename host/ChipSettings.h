// A chip's settings record as the plug-in makes it of a saved-data block, and the block that
// gives a chip a record. Only the plug-in reads blocks (older layouts, damaged streams), so the
// record is what a chip created on the block writes back.
#pragma once

#include "PluginExports.h"
#include "SavedBlock.h"

#include "settings/CalendarSettings.h"

#include <string>
#include <vector>

bool ReadChipSettings(const PluginExports &exports, const ByteVector &block, CCalendarSettings &settings,
                      std::string &strError);

// The framed block of the record's stream.
ByteVector MakeSettingsBlock(CCalendarSettings &settings);

// The block with the font heights, spacings and shadow depth of what a chip takes from it
// multiplied by nScale; unscaled gets the block such a chip writes without that.
bool ScaleSettingsInBlock(const PluginExports &exports, int nScale, ByteVector &block, ByteVector &unscaled,
                          std::string &strError);

// The block with the fields of NAME=VALUE texts (as --set takes them) set over what a chip
// takes from it.
bool SetSettingsInBlock(const PluginExports &exports, const std::vector<std::string> &astrAssignments,
                        ByteVector &block, std::string &strError);
