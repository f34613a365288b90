/*
 * Gives a step its access to windows and its way to report. Each helper that fails writes through
 * the shared failure string and returns Failed or null, so callers just pass that on without
 * adding a message.
 */
#include "StepContext.h"

#include "ScenarioText.h"
#include "WindowQueries.h"

#include <cerrno>
#include <cstdlib>

// Step, scenario name and failure string are held by reference and must outlive the context.
StepContext::StepContext(const ScenarioStep &step, const std::string &strScenarioName, HWND hTop,
                         std::string &strFailure)
    : m_step(step), m_strScenarioName(strScenarioName), m_hTop(hTop), m_strFailure(strFailure) {}

StepOutcome StepContext::Fail(const std::string &strMessage) {
  // The first failure wins; later ones still return Failed but leave its text alone.
  if (m_strFailure.empty()) m_strFailure = m_strScenarioName + ":" + std::to_string(m_step.nLine) + ": " + strMessage;
  return StepOutcome::Failed;
}

StepOutcome StepContext::Malformed() { return Fail("malformed step (see the scenario format)"); }

HWND StepContext::Control(const std::string &strId, bool bToActOn) {
  long nId = 0;
  if (!ParseStepNumber(strId, nId)) {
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
  HWND hControl = Control(std::to_string(nId), true);
  if (!hControl) return StepOutcome::Failed;
  // Done means the click was queued, not handled; its effects show only after messages are
  // dispatched again.
  PostMessageA(hControl, BM_CLICK, 0, 0);
  return StepOutcome::Done;
}

StepOutcome StepContext::ExpectEqual(const std::string &strWhat, const std::string &strExpected,
                                     const std::string &strActual) {
  if (strExpected == strActual) return StepOutcome::Done;
  return Fail("expected " + strWhat + " " + Quoted(strExpected) + ", got " + Quoted(strActual));
}

bool ParseStepNumber(const std::string &strWord, long &nValue) {
  if (strWord.empty()) return false;
  // strtol reports overflow only through errno, so it is cleared first. "0x10" gives 16; "12a"
  // stops at the "a" and is refused.
  errno = 0;
  char *pEnd = nullptr;
  nValue = std::strtol(strWord.c_str(), &pEnd, 0);
  return errno == 0 && *pEnd == '\0';
}

std::string Quoted(const std::string &strUtf8) { return "\"" + strUtf8 + "\""; }
