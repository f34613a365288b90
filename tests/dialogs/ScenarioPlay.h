// Runs a scenario file of scenarios/ around one modal call.
#pragma once

#include <ScriptedUser.h>

#include <string>

struct ScenarioOutcome {
  int nResult = -1;
  std::string strFailure;  // empty when every step was carried out
};

inline std::string ScenarioPath(const std::string &strFile) { return std::string(ORVO_SCENARIO_DIR) + "/" + strFile; }

// Scenario texts and the scripted user's messages are UTF-8, while narrow literals are not.
inline std::string Utf8(const char8_t *psz) { return reinterpret_cast<const char *>(psz); }

// The scenario file at a path of its own: one a test writes.
template <class RunModal>
ScenarioOutcome PlayScenarioAt(const std::string &strPath, RunModal runModal) {
  ScenarioOutcome outcome;
  Scenario scenario;
  if (!LoadScenario(strPath, scenario, outcome.strFailure)) return outcome;
  ScriptedUser user(scenario);
  if (!user.Start()) {
    outcome.strFailure = "the scripted user did not start";
    return outcome;
  }
  outcome.nResult = static_cast<int>(runModal());
  user.Finish(outcome.nResult);
  outcome.strFailure = user.Failure();
  return outcome;
}

template <class RunModal>
ScenarioOutcome PlayScenario(const std::string &strFile, RunModal runModal) {
  return PlayScenarioAt(ScenarioPath(strFile), runModal);
}
