/*
 * Turns scenario text into checked steps and gives them back as words. Bytes go through
 * ScenarioReader's Add, in pieces of any size, which cuts them into lines; AddLine keeps a line
 * only if it splits into words and matches a step form. Finish must follow the last Add, and Take
 * comes last because it moves the scenario out. Step later splits a kept line again.
 */
#include "scripteduser/Scenario.h"

#include "ScenarioReader.h"
#include "StepForms.h"

#include <algorithm>
#include <utility>

namespace {

// The carriage return counts as a blank, so lines ending in CR LF read like the others.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

}  // namespace

// Words split at blanks; "..." keeps blanks, with \" and \\ inside.
bool SplitWords(std::string_view line, std::vector<std::string> &words, std::string &strWhy) {
  size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return true;
    std::string strWord;
    // A quote opens a quoted text only at the start of a word; inside a plain word it is an
    // ordinary character.
    if (line[i] == '"') {
      ++i;
      for (;; ++i) {
        if (i == line.size()) {
          strWhy = "a quoted text has no closing quote";
          return false;
        }
        if (line[i] == '"') break;
        // A backslash before any other character stays, so "C:\dir" needs no doubling.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        strWord += line[i];
      }
      ++i;
      if (i < line.size() && !IsBlank(line[i])) {
        strWhy = "a quoted text must be followed by a blank";
        return false;
      }
    } else {
      while (i < line.size() && !IsBlank(line[i])) strWord += line[i++];
    }
    words.push_back(strWord);
  }
}

ScenarioStep Scenario::Step(size_t nIndex) const {
  // Kept lines lie end to end: "ok" and "click 5" are stored as "okclick 5" with ends 2 and 9, so
  // step 1 is bytes 2 to 8. nIndex must be below StepCount().
  const size_t nStart = nIndex == 0 ? 0 : m_steps[nIndex - 1].nEnd;
  ScenarioStep step;
  step.nLine = m_steps[nIndex].nLine;
  std::string strWhy;
  SplitWords(std::string_view(m_strLines).substr(nStart, m_steps[nIndex].nEnd - nStart), step.words, strWhy);
  return step;
}

ScenarioReader::ScenarioReader(const std::string &strName) { m_scenario.m_strName = strName; }

bool ScenarioReader::Add(std::string_view bytes, std::string &strError) {
  const size_t nWithin = std::min(bytes.size(), kScenarioMaxBytes - m_nBytes);
  const bool bOver = nWithin < bytes.size();
  m_nBytes += nWithin;
  // The part within the bound is read first, so a bad line there is reported rather than the size.
  if (!AddWithin(bytes.substr(0, nWithin), strError)) return false;
  if (!bOver) return true;
  strError = m_scenario.m_strName + ": larger than " + std::to_string(kScenarioMaxBytes) + " bytes";
  return false;
}

bool ScenarioReader::AddWithin(std::string_view bytes, std::string &strError) {
  for (;;) {
    const size_t nFeed = bytes.find('\n');
    if (nFeed == std::string_view::npos) break;
    bool bOk;
    if (m_strPartial.empty()) {
      bOk = AddLine(bytes.substr(0, nFeed), strError);
    } else {
      m_strPartial.append(bytes.substr(0, nFeed));
      bOk = AddLine(m_strPartial, strError);
      m_strPartial.clear();
    }
    if (!bOk) return false;
    bytes.remove_prefix(nFeed + 1);
  }
  // The unfinished line waits for the next call: "cli" and then "ck 5\n" make one line, "click 5".
  m_strPartial.append(bytes);
  return true;
}

bool ScenarioReader::Finish(std::string &strError) {
  if (m_strPartial.empty()) return true;
  const std::string strLast = std::move(m_strPartial);
  m_strPartial.clear();
  return AddLine(strLast, strError);
}

bool ScenarioReader::AddLine(std::string_view line, std::string &strError) {
  // Blank and comment lines count too, so messages give the line number of the file.
  ++m_nLine;
  size_t nFirst = 0;
  while (nFirst < line.size() && IsBlank(line[nFirst])) ++nFirst;
  if (nFirst == line.size() || line[nFirst] == '#') return true;
  std::vector<std::string> words;
  std::string strWhy;
  if (SplitWords(line, words, strWhy) && FindStepForm(words, strWhy)) {
    m_scenario.m_strLines.append(line.substr(nFirst));
    // The cast loses nothing, as the kept text is never longer than the bytes Add let through.
    m_scenario.m_steps.push_back({m_nLine, static_cast<uint32_t>(m_scenario.m_strLines.size())});
    return true;
  }
  strError = m_scenario.m_strName + ":" + std::to_string(m_nLine) + ": " + strWhy;
  return false;
}

Scenario ScenarioReader::Take() {
  m_scenario.m_strLines.shrink_to_fit();
  m_scenario.m_steps.shrink_to_fit();
  return std::move(m_scenario);
}

bool ParseScenario(const std::string &strText, const std::string &strName, Scenario &scenario, std::string &strError) {
  ScenarioReader reader(strName);
  if (!reader.Add(strText, strError) || !reader.Finish(strError)) return false;
  // Assigned only on success; after a failure the caller's scenario is unchanged.
  scenario = reader.Take();
  return true;
}
