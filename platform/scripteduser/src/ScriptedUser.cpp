#include "scripteduser/ScriptedUser.h"

#include "ScenarioText.h"
#include "StepForms.h"
#include "StepNumbers.h"
#include "WindowQueries.h"

#include <utility>

namespace {

constexpr UINT kTickMilliseconds = 10;
// A safety net, not a wait: a step whose window never comes up ends the run instead of
// leaving the process in a modal loop.
constexpr int kTicksWithoutWindowLimit = 3000;
// After a failure, a window its close box leaves up this long (a message box without Cancel, a
// dialog that ignores IDCANCEL) is ended, so that the run ends.
constexpr int kTicksToCloseLimit = 50;

thread_local ScriptedUser *t_pRunning = nullptr;

bool IsResultCheck(const ScenarioStep &step) {
  return step.words.size() >= 2 && step.words[0] == "expect" && step.words[1] == "result";
}

}  // namespace

ScriptedUser::ScriptedUser(Scenario scenario) : m_scenario(std::move(scenario)) {}

ScriptedUser::~ScriptedUser() { Stop(); }

bool ScriptedUser::Start() {
  if (t_pRunning || m_idTimer) return false;
  m_idTimer = SetTimer(nullptr, 0, kTickMilliseconds, OnTimer);
  if (!m_idTimer) return false;
  t_pRunning = this;
  return true;
}

void ScriptedUser::Stop() {
  if (m_idTimer) KillTimer(nullptr, m_idTimer);
  m_idTimer = 0;
  if (t_pRunning == this) t_pRunning = nullptr;
}

// No exception leaves for the modal loop that called us.
void CALLBACK ScriptedUser::OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD) {
  ScriptedUser *pUser = t_pRunning;
  if (!pUser || pUser->m_idTimer != idEvent || pUser->m_bInTick) return;
  pUser->m_bInTick = true;
  try {
    pUser->Tick();
  } catch (...) {
    if (pUser->m_strFailure.empty()) pUser->m_strFailure = pUser->m_scenario.Name() + ": the scripted user failed";
  }
  pUser->m_bInTick = false;
}

void ScriptedUser::Tick() {
  bool bAnyHidden = false;
  HWND hTop = FindWindowThatIsUp(bAnyHidden);
  if (!m_strFailure.empty()) {
    if (!hTop) return;
    m_nTicksToClose = hTop == m_hClosing ? m_nTicksToClose + 1 : 0;
    m_hClosing = hTop;
    if (m_nTicksToClose > kTicksToCloseLimit)
      EndDialog(hTop, IDCANCEL);
    else
      PostMessageA(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  // The result can be checked only once every window is closed.
  if (m_nNext == m_scenario.StepCount() || IsResultCheck(m_scenario.Step(m_nNext))) {
    if (!hTop) return;
    if (m_scenario.StepCount() == 0)
      m_strFailure = m_scenario.Name() + ": the scenario has no steps and a window is up";
    else
      StepContext(m_scenario.Step(m_nNext == m_scenario.StepCount() ? m_nNext - 1 : m_nNext), m_scenario.Name(), hTop,
                  m_strFailure)
          .Fail("a window is still up: " + Quoted(Utf8FromAnsi(TextOf(hTop))));
    PostMessageA(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  const ScenarioStep step = m_scenario.Step(m_nNext);
  StepContext context(step, m_scenario.Name(), hTop, m_strFailure);
  if (!hTop) {
    // Shown at the next idle moment of its modal loop, or not made yet.
    if (++m_nTicksWithoutWindow > kTicksWithoutWindowLimit) context.Fail("no window came up for this step");
    return;
  }
  m_nTicksWithoutWindow = 0;
  // Another program on the display may have taken the activation; a person would click the
  // window first, and its dialog manager then gives the focus back to where it was.
  if (GetActiveWindow() != hTop) SetForegroundWindow(hTop);
  if (PerformStep(context) == StepOutcome::Done) ++m_nNext;
}

bool ScriptedUser::Finish(int nResult) {
  Stop();
  for (; m_strFailure.empty() && m_nNext < m_scenario.StepCount(); ++m_nNext) {
    const ScenarioStep step = m_scenario.Step(m_nNext);
    StepContext context(step, m_scenario.Name(), nullptr, m_strFailure);
    long nExpected = 0;
    if (!IsResultCheck(step) || !ParseStepNumber(step.words[2], nExpected))
      context.Fail("the windows closed before this step");
    else
      context.ExpectEqual("the result", std::to_string(nExpected), std::to_string(nResult));
  }
  return m_strFailure.empty();
}
