// Builds a scenario from its text as it is read, refusing the first line that is no step.
#pragma once

#include "scripteduser/Scenario.h"

#include <string>
#include <string_view>
#include <vector>

class ScenarioReader {
 public:
  explicit ScenarioReader(const std::string &strName);

  // The next bytes of the text: each line they complete is read at once. FALSE with strError
  // naming the line, or once the text grows past kScenarioMaxBytes (its lines up to there read
  // first).
  bool Add(std::string_view bytes, std::string &strError);
  // The end of the text: a last line without a line feed counts.
  bool Finish(std::string &strError);
  Scenario Take();

 private:
  bool AddWithin(std::string_view bytes, std::string &strError);
  bool AddLine(std::string_view line, std::string &strError);

  Scenario m_scenario;
  std::string m_strPartial;  // a line not ended yet
  int m_nLine = 0;
  size_t m_nBytes = 0;
};

// The words of a line; FALSE with strWhy for a quote that is not closed or not followed by a
// blank.
bool SplitWords(std::string_view line, std::vector<std::string> &words, std::string &strWhy);
