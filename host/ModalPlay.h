// A modal call of the plug-in's, shown for a person or played by a scenario of the scripted
// user.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Loads the scenario first (an empty name: none, the call waits for a person), then makes the
// call with the scripted user running. False with the reason when the scenario cannot be read,
// the user cannot start or a step fails; nResult holds the call's result whenever it ran.
bool PlayModal(const std::string &strScenario, const std::function<int()> &call, std::optional<int> &nResult,
               std::string &strError);

// Why the call cannot show its window to a person ("" when it can, or a scenario plays it),
// with pszInstead the way to do without it.
std::string NoScreenReason(const std::string &strScenario, const char *pszInstead);

// The scenario option of the commands that open windows.
struct OptionRule;
OptionRule ScenarioOption(std::string &strScenario);
