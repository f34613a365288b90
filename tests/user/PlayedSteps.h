// A modal call answered by the scripted user from steps stated in the test, one scenario line
// each: a failed step fails the check with the scripted user's message, naming the step.
#pragma once

#include <gtest/gtest.h>

#include "scripteduser/ScriptedUser.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

inline testing::AssertionResult Played(const std::string &strName, std::initializer_list<std::string> steps,
                                       const std::function<int()> &call, int &nResult) {
  std::optional<int> result;
  std::string strFailure;
  const bool bPlayed = PlaySteps(strName, steps, call, result, strFailure);
  nResult = result.value_or(-1);
  if (bPlayed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << strFailure;
}
