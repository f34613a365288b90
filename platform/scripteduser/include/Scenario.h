// A scenario of the scripted user: one step a line (format in README.md).
#pragma once

#include <string>
#include <vector>

struct ScenarioStep {
  int nLine = 0;
  std::vector<std::string> words;  // the verb first; quotes removed, texts still UTF-8
};

struct Scenario {
  std::string strName;  // the file name, for messages
  std::vector<ScenarioStep> steps;
};

// FALSE with strError ("NAME:LINE: ...") for a line that is no step.
bool ParseScenario(const std::string &strText, const std::string &strName, Scenario &scenario, std::string &strError);
bool LoadScenario(const std::string &strPath, Scenario &scenario, std::string &strError);
