// A scenario of the scripted user: one step a line (format in README.md).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ScenarioStep {
  int nLine = 0;
  std::vector<std::string> words;  // the verb first; quotes removed, texts still UTF-8
};

// The steps are kept as the lines they were read from and split into words again when played,
// so a scenario costs little more than its file.
class Scenario {
 public:
  const std::string &Name() const { return m_strName; }  // the file name, for messages
  size_t StepCount() const { return m_steps.size(); }
  ScenarioStep Step(size_t nIndex) const;

 private:
  friend class ScenarioReader;
  struct StepLine {
    int nLine;
    uint32_t nEnd;  // where its text ends in m_strLines, within the file's bound
  };
  std::string m_strName;
  std::string m_strLines;
  std::vector<StepLine> m_steps;
};

// The largest scenario file read; a scenario is a few hundred lines.
constexpr size_t kScenarioMaxBytes = 1 << 20;

// FALSE with strError ("NAME:LINE: ...") at the first line that is no step, or ("NAME: ...") for
// a text larger than kScenarioMaxBytes.
bool ParseScenario(const std::string &strText, const std::string &strName, Scenario &scenario, std::string &strError);
// A regular file of at most kScenarioMaxBytes, opened without waiting for a writer or a device
// and read line by line: FALSE with strError ("PATH: ..." or "PATH:LINE: ...") as soon as it
// fails.
bool LoadScenario(const std::string &strPath, Scenario &scenario, std::string &strError);
