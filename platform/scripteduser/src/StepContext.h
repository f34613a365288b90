// What one step of a scenario works with: its words, the window that is up, and the way it
// fails, naming its line.
#pragma once

#include "Scenario.h"

#include <windows.h>

#include <string>

enum class StepOutcome { Done, Failed };

class StepContext {
 public:
  StepContext(const ScenarioStep &step, const std::string &strScenarioName, HWND hTop, std::string &strFailure);

  const std::vector<std::string> &Words() const { return m_step.words; }
  bool Has(size_t nWords) const { return m_step.words.size() == nWords; }
  HWND Top() const { return m_hTop; }

  StepOutcome Fail(const std::string &strMessage);
  StepOutcome Malformed();
  // The visible control with the id a word names; with bToActOn also enabled. Null after
  // failing the step.
  HWND Control(const std::string &strId, bool bToActOn);
  StepOutcome Click(int nId);  // posted: a click may open a modal window
  StepOutcome ExpectEqual(const std::string &strWhat, const std::string &strExpected, const std::string &strActual);

 private:
  const ScenarioStep &m_step;
  const std::string &m_strScenarioName;
  HWND m_hTop;
  std::string &m_strFailure;
};

// Decimal, or hexadecimal with 0x; nothing else around it.
bool ParseStepNumber(const std::string &strWord, long &nValue);
std::string Quoted(const std::string &strUtf8);

// A step that acts: FALSE when the verb is none of those.
bool PerformAction(StepContext &context, StepOutcome &outcome);
// An "expect" step.
StepOutcome PerformCheck(StepContext &context);
