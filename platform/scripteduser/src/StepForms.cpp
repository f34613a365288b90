/*
 * Matches the words of a step to the table of forms and runs the handler of the one found. The
 * search takes the action forms before the check forms and compares verb, literals and numbers in
 * that order, which also decides the reason given when nothing fits. PerformStep repeats the
 * search for the step at hand, so handlers see only words that match their pattern.
 */
#include "StepForms.h"

#include "StepNumbers.h"

#include <climits>
#include <string_view>

namespace {

struct NumberKind {
  std::string_view name;
  long nMin, nMax;
  const char *pszWhat;
};
// Placeholders that stand for a number, with their inclusive limits. A pattern word found here is
// judged by NumbersMatch, not as a literal.
const NumberKind kNumberKinds[] = {
    {"ID", kControlIdMin, kControlIdMax, "no control id (1 to 65535, decimal or 0x hexadecimal)"},
    {"N", LONG_MIN, LONG_MAX, "no number (decimal or 0x hexadecimal)"},
    {"BYTE", 0, 255, "no number from 0 to 255"},
    {"POINTS", 1, LONG_MAX, "no size in points (1 or more)"},
};

// Splits at single blanks into views of the pattern, so the pattern text must outlive them. At the
// last word nBlank is npos and substr cuts the oversized count at the end.
std::vector<std::string_view> PatternWords(std::string_view pattern) {
  std::vector<std::string_view> words;
  for (size_t nStart = 0;;) {
    const size_t nBlank = pattern.find(' ', nStart);
    words.push_back(pattern.substr(nStart, nBlank - nStart));
    if (nBlank == std::string_view::npos) return words;
    nStart = nBlank + 1;
  }
}

// Compares whole alternatives: "warning" matches "information|warning", "warn" does not. A pattern
// word without a bar is its own single alternative.
bool IsAlternative(std::string_view pattern, const std::string &strWord) {
  for (size_t nStart = 0;;) {
    const size_t nBar = pattern.find('|', nStart);
    if (pattern.substr(nStart, nBar - nStart) == strWord) return true;
    if (nBar == std::string_view::npos) return false;
    nStart = nBar + 1;
  }
}

const NumberKind *NumberKindOf(std::string_view pattern) {
  for (const NumberKind &kind : kNumberKinds)
    if (kind.name == pattern) return &kind;
  return nullptr;
}

// Literal words first, so that a number is judged only by the form the step is meant to take.
bool LiteralsMatch(const std::vector<std::string_view> &pattern, const std::vector<std::string> &words) {
  // Equal length is what lets this loop and NumbersMatch index both lists together.
  if (pattern.size() != words.size()) return false;
  for (size_t i = 0; i < words.size(); ++i)
    if (pattern[i] != "TEXT" && !NumberKindOf(pattern[i]) && !IsAlternative(pattern[i], words[i])) return false;
  return true;
}

bool NumbersMatch(const std::vector<std::string_view> &pattern, const std::vector<std::string> &words,
                  std::string &strWhy) {
  for (size_t i = 0; i < words.size(); ++i) {
    const NumberKind *pKind = NumberKindOf(pattern[i]);
    long nValue = 0;
    if (pKind && !ParseStepNumberIn(words[i], pKind->nMin, pKind->nMax, nValue)) {
      strWhy = std::string(pKind->pszWhat) + ": " + Quoted(words[i]);
      return false;
    }
  }
  return true;
}

}  // namespace

const StepForm *FindStepForm(const std::vector<std::string> &words, std::string &strWhy) {
  bool bVerbKnown = false;
  std::string strNumberWhy;
  for (std::span<const StepForm> forms : {ActionForms(), CheckForms()}) {
    for (const StepForm &form : forms) {
      const std::string_view pattern = form.pszPattern;
      // The empty test must come first, since words[0] is read right after it.
      if (words.empty() || pattern.substr(0, pattern.find(' ')) != words[0]) continue;
      bVerbKnown = true;
      const std::vector<std::string_view> patternWords = PatternWords(pattern);
      if (!LiteralsMatch(patternWords, words)) continue;
      std::string strWhyNot;
      if (NumbersMatch(patternWords, words, strWhyNot)) return &form;
      // Keeps the first number complaint and tries the remaining forms. "expect focus 70000" fits
      // the literals of one form only, so the reason names the control id range.
      if (strNumberWhy.empty()) strNumberWhy = strWhyNot;
    }
  }
  if (!bVerbKnown)
    strWhy = "no such step: " + Quoted(words.empty() ? std::string() : words[0]);
  else if (!strNumberWhy.empty())
    strWhy = strNumberWhy;
  else
    strWhy = "malformed step (see the scenario format)";
  return nullptr;
}

StepOutcome PerformStep(StepContext &context) {
  std::string strWhy;
  const StepForm *pForm = FindStepForm(context.Words(), strWhy);
  if (!pForm) return context.Fail(strWhy);
  // Reached only if a step with a null handler is performed while a window is up.
  if (!pForm->pfnPerform) return context.Fail("this step waits for the windows to close");
  return pForm->pfnPerform(context);
}
