/*
 * Runs a modal call either directly or under a scenario, with an empty scenario name standing for
 * none throughout.
 */
#include "ModalPlay.h"

#include "CommandOptions.h"
#include "HostPlatform.h"

#include "scripteduser/ScriptedUser.h"

bool PlayModal(const std::string &strScenario, const std::function<int()> &call, std::optional<int> &nResult,
               std::string &strError) {
  if (strScenario.empty()) {
    // Without a scenario nothing can fail here, whatever the call returns; its result is left for
    // the caller to judge.
    nResult = call();
    return true;
  }
  return PlayScenarioFile(strScenario, call, nResult, strError);
}

std::string NoScreenReason(const std::string &strScenario, const char *pszInstead) {
  if (!strScenario.empty() || HasScreen()) return std::string();
  return std::string("this build has no screen: it shows the plug-in's windows only as a scenario plays them "
                     "(--scenario FILE)") + pszInstead;
}

OptionRule ScenarioOption(std::string &strScenario) {
  return {"--scenario", nullptr, "FILE",
          "play FILE with the scripted user instead of waiting for a person\n(the format is in the README)",
          "a file name", [&strScenario](const std::string &strValue) {
            // The rule holds a reference, so the string has to outlive it. An empty name is
            // refused because it would mean no scenario.
            strScenario = strValue;
            return !strValue.empty();
          }};
}
