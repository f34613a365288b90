// What one step of a scenario works with: its words, the window that is up, and the way it
// fails, naming its line.
#pragma once

#include "scripteduser/Scenario.h"

#include <windows.h>

#include <string>

enum class StepOutcome { Done, Failed };

class StepContext {
 public:
  StepContext(const ScenarioStep &step, const std::string &strScenarioName, HWND hTop, std::string &strFailure);

  const std::vector<std::string> &Words() const { return m_step.words; }
  HWND Top() const { return m_hTop; }

  StepOutcome Fail(const std::string &strMessage);
  // The visible control with the id a word names (read when the scenario was); with bToActOn
  // also enabled. Null after failing the step.
  HWND Control(const std::string &strId, bool bToActOn);
  StepOutcome Click(int nId);  // posted: a click may open a modal window
  StepOutcome ExpectEqual(const std::string &strWhat, const std::string &strExpected, const std::string &strActual);

 private:
  const ScenarioStep &m_step;
  const std::string &m_strScenarioName;
  HWND m_hTop;
  std::string &m_strFailure;
};

std::string Quoted(const std::string &strUtf8);
