/*
 * Turns the text of a scenario into numbered steps, each a list of words. LoadScenario reads the
 * whole file and passes it to ParseScenario, which splits it line by line and stops at the first
 * bad line. What the words mean is not checked here. The caller's scenario is replaced only on
 * success.
 */
#include "Scenario.h"

#include <fstream>
#include <sstream>

namespace {

// Carriage returns count as blanks because the file is read in binary mode, where CRLF line ends
// keep them.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

// Words split at blanks; "..." keeps blanks, with \" and \\ inside.
bool SplitWords(const std::string &strLine, std::vector<std::string> &words, std::string &strError) {
  size_t i = 0;
  for (;;) {
    while (i < strLine.size() && IsBlank(strLine[i])) ++i;
    if (i == strLine.size()) return true;
    std::string strWord;
    if (strLine[i] == '"') {
      ++i;
      for (;; ++i) {
        if (i == strLine.size()) {
          strError = "a quoted text has no closing quote";
          return false;
        }
        if (strLine[i] == '"') break;
        // Only an escaped quote or backslash loses its backslash: "a\"b" gives a"b, while
        // "C:\temp" stays as written.
        if (strLine[i] == '\\' && i + 1 < strLine.size() && (strLine[i + 1] == '"' || strLine[i + 1] == '\\')) ++i;
        strWord += strLine[i];
      }
      ++i;
      if (i < strLine.size() && !IsBlank(strLine[i])) {
        strError = "a quoted text must be followed by a blank";
        return false;
      }
    } else {
      while (i < strLine.size() && !IsBlank(strLine[i])) strWord += strLine[i++];
    }
    // An empty pair of quotes gets here too and gives an empty word.
    words.push_back(strWord);
  }
}

}  // namespace

bool ParseScenario(const std::string &strText, const std::string &strName, Scenario &scenario, std::string &strError) {
  Scenario parsed;
  parsed.strName = strName;
  std::istringstream lines(strText);
  std::string strLine;
  for (int nLine = 1; std::getline(lines, strLine); ++nLine) {
    size_t nFirst = 0;
    while (nFirst < strLine.size() && IsBlank(strLine[nFirst])) ++nFirst;
    // A # starts a comment only as the first non-blank character. Skipped lines still count in
    // nLine.
    if (nFirst == strLine.size() || strLine[nFirst] == '#') continue;
    ScenarioStep step;
    step.nLine = nLine;
    std::string strWhy;
    if (!SplitWords(strLine, step.words, strWhy)) {
      strError = strName + ":" + std::to_string(nLine) + ": " + strWhy;
      return false;
    }
    parsed.steps.push_back(step);
  }
  scenario = parsed;
  return true;
}

bool LoadScenario(const std::string &strPath, Scenario &scenario, std::string &strError) {
  std::ifstream file(strPath, std::ios::binary);
  if (!file) {
    strError = strPath + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    strError = strPath + ": cannot be read";
    return false;
  }
  return ParseScenario(text.str(), strPath, scenario, strError);
}
