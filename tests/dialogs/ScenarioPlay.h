// Runs a scenario file of scenarios/ around one modal call.
#pragma once

#include "scripteduser/ScriptedUser.h"

#include <optional>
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
  std::optional<int> nResult;
  PlayScenarioFile(strPath, [&] { return static_cast<int>(runModal()); }, nResult, outcome.strFailure);
  outcome.nResult = nResult.value_or(-1);
  return outcome;
}

template <class RunModal>
ScenarioOutcome PlayScenario(const std::string &strFile, RunModal runModal) {
  return PlayScenarioAt(ScenarioPath(strFile), runModal);
}
