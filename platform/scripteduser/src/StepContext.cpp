/*
 * Gives a step handler its view of the window and a single way to fail. Handlers look controls up
 * and compare values through it, and each failure ends in one string shared with the running user,
 * which stops playing steps once that string is set. The step, the scenario name and that string
 * are held by reference, so they must outlive the context.
 */
#include "StepContext.h"

#include "ScenarioText.h"
#include "StepNumbers.h"
#include "WindowQueries.h"

StepContext::StepContext(const ScenarioStep &step, const std::string &strScenarioName, HWND hTop,
                         std::string &strFailure)
    : m_step(step), m_strScenarioName(strScenarioName), m_hTop(hTop), m_strFailure(strFailure) {}

StepOutcome StepContext::Fail(const std::string &strMessage) {
  if (m_strFailure.empty()) m_strFailure = m_strScenarioName + ":" + std::to_string(m_step.nLine) + ": " + strMessage;
  return StepOutcome::Failed;
}

HWND StepContext::Control(const std::string &strId, bool bToActOn) {
  long nId = 0;
  if (!ParseStepNumberIn(strId, kControlIdMin, kControlIdMax, nId)) {
    Fail("no control id: " + Quoted(strId));
    return nullptr;
  }
  HWND hControl = FindVisibleControl(m_hTop, static_cast<int>(nId));
  if (!hControl) {
    Fail("no visible control " + strId + " in " + Quoted(Utf8FromAnsi(TextOf(m_hTop))));
    return nullptr;
  }
  if (bToActOn && !IsEnabledUpTo(hControl, m_hTop)) {
    Fail("control " + strId + " is disabled");
    return nullptr;
  }
  return hControl;
}

StepOutcome StepContext::Click(int nId) {
  // Goes through Control as text so that a missing or disabled button fails the step like any
  // other control.
  HWND hControl = Control(std::to_string(nId), true);
  if (!hControl) return StepOutcome::Failed;
  PostMessageA(hControl, BM_CLICK, 0, 0);
  return StepOutcome::Done;
}

StepOutcome StepContext::ExpectEqual(const std::string &strWhat, const std::string &strExpected,
                                     const std::string &strActual) {
  if (strExpected == strActual) return StepOutcome::Done;
  return Fail("expected " + strWhat + " " + Quoted(strExpected) + ", got " + Quoted(strActual));
}

std::string Quoted(const std::string &strUtf8) { return "\"" + strUtf8 + "\""; }
