// The settings record on orvocal's command line and in its output: the fields under the names
// of settings/SettingFields.h, in UTF-8.
#pragma once

#include "CommandOptions.h"

#include "settings/CalendarSettings.h"

#include <string>
#include <vector>

// --set NAME=VALUE, repeatable, for every command that configures a chip; the texts are
// collected in order and checked when applied.
OptionRule SettingOption(std::vector<std::string> &astrAssignments);

// Each NAME=VALUE in order; false with the reason the first bad one gives, the record then
// holding the ones before it.
bool ApplySettingTexts(const std::vector<std::string> &astrAssignments, CCalendarSettings &settings,
                       std::string &strError);

// One line NAME=VALUE per field, in the record's order. Control bytes, and every byte above
// ASCII of a value that is no code page 932 text (a damaged face name), are shown as \xHH.
std::string ListSettings(const CCalendarSettings &settings);
