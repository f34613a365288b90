// The forms a step can take, each with what carries it out. A scenario is checked against them
// when it is read, so a line that is no step stops the run before any window is shown.
#pragma once

#include "StepContext.h"

#include <span>
#include <string>
#include <vector>

// Words of a pattern: a literal, alternatives "a|b", ID a control id (1 to 65535), N any
// number, BYTE 0 to 255, POINTS 1 or more, TEXT any word.
struct StepForm {
  const char *pszPattern;
  StepOutcome (*pfnPerform)(StepContext &context);  // null: checked after the windows closed
};

std::span<const StepForm> ActionForms();
std::span<const StepForm> CheckForms();

// The form the words take; null with strWhy when they take none.
const StepForm *FindStepForm(const std::vector<std::string> &words, std::string &strWhy);
// Carries out a step of the window that is up.
StepOutcome PerformStep(StepContext &context);
