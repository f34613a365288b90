// Plays a scenario against the modal windows of the calling thread: a thread timer fires inside
// every modal loop, and each tick carries out the next step once its window is up.
//   std::optional<int> nResult;
//   std::string strFailure;
//   if (!PlayScenarioFile("about.txt", [] { return RunTheDialog(); }, nResult, strFailure)) report(strFailure);
// A step that cannot be carried out ends the run: the windows still up are closed as the close
// box would (or ended, when it leaves them up), and the failure names the line.
#pragma once

#include "scripteduser/Scenario.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

class ScriptedUser {
 public:
  explicit ScriptedUser(Scenario scenario);
  ~ScriptedUser();
  ScriptedUser(const ScriptedUser &) = delete;
  ScriptedUser &operator=(const ScriptedUser &) = delete;

  bool Start();  // FALSE when another scripted user runs on this thread or no timer is left
  // After the modal call returned nResult: runs the remaining result checks; FALSE if any step
  // failed or was left over.
  bool Finish(int nResult);
  const std::string &Failure() const { return m_strFailure; }

 private:
  static void CALLBACK OnTimer(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD dwTime);
  void Tick();
  void Stop();

  Scenario m_scenario;
  size_t m_nNext = 0;
  UINT_PTR m_idTimer = 0;
  bool m_bInTick = false;
  int m_nTicksWithoutWindow = 0;
  HWND m_hClosing = nullptr;  // after a failure: the window being closed, and for how long
  int m_nTicksToClose = 0;
  std::string m_strFailure;
};

// One modal call played by the scripted user: the scenario loaded, the user started, the call
// made, the user finished with the call's result.
// FALSE with the reason when the user cannot start or a step fails; nResult holds the call's
// result whenever the call ran.
bool PlayScenario(const Scenario &scenario, const std::function<int()> &call, std::optional<int> &nResult,
                  std::string &strFailure);

// The scenario read from a file first (FALSE too when it cannot be read or is no scenario).
bool PlayScenarioFile(const std::string &strPath, const std::function<int()> &call, std::optional<int> &nResult,
                      std::string &strFailure);

// Steps stated in code, each a line as a scenario file holds it (UTF-8), named strName in the
// messages (a step's line is its place in the list, from 1).
bool PlaySteps(const std::string &strName, std::initializer_list<std::string> steps, const std::function<int()> &call,
               std::optional<int> &nResult, std::string &strFailure);
