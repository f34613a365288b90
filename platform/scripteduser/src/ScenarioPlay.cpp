/*
 * Runs a call that shows windows while a timer-driven user plays a scenario against them, and
 * reports the first failure. The file and step-list variants only build the scenario, then share
 * the same path.
 */
#include "scripteduser/ScriptedUser.h"

bool PlayScenario(const Scenario &scenario, const std::function<int()> &call, std::optional<int> &nResult,
                  std::string &strFailure) {
  ScriptedUser user(scenario);
  if (!user.Start()) {
    strFailure = "the scripted user could not start";
    return false;
  }
  // Blocks while the timer plays the steps. The result is set even if a step failed, but stays
  // untouched when Start fails.
  nResult = call();
  if (user.Finish(*nResult)) return true;
  strFailure = user.Failure();
  return false;
}

bool PlayScenarioFile(const std::string &strPath, const std::function<int()> &call, std::optional<int> &nResult,
                      std::string &strFailure) {
  Scenario scenario;
  return LoadScenario(strPath, scenario, strFailure) && PlayScenario(scenario, call, nResult, strFailure);
}

bool PlaySteps(const std::string &strName, std::initializer_list<std::string> steps, const std::function<int()> &call,
               std::optional<int> &nResult, std::string &strFailure) {
  std::string strText;
  for (const std::string &strStep : steps) strText += strStep + "\n";
  Scenario scenario;
  return ParseScenario(strText, strName, scenario, strFailure) && PlayScenario(scenario, call, nResult, strFailure);
}
