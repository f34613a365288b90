// Plays a scenario against the modal windows of the calling thread: a thread timer fires inside
// every modal loop, and each tick carries out the next step once its window is up.
//   ScriptedUser user(scenario);
//   user.Start();
//   int nResult = RunTheDialog();
//   if (!user.Finish(nResult)) report(user.Failure());
// A step that cannot be carried out ends the run: the windows still up are closed as the close
// box would, and Failure() names the line.
#pragma once

#include "Scenario.h"

#include <windows.h>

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
  std::string m_strFailure;
};
