// The manual page and the bash completion come from the command table: every command, every
// option of each and every --set name appear in both, in the command's own part.
#include "BashCompletion.h"
#include "CommandTable.h"
#include "ManualPage.h"

#include "settings/SettingFields.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Checks the texts returned by ManualPage() and BashCompletion() against the tables that list
// commands and settings. The tests walk CommandTable(), receive each command's syntax through the
// callback given to describe, and cut out that command's stretch of text with PartOf or
// QuotedWords. They search only that stretch, so an option listed under another command does not
// count. Names sought in the page pass through RoffText first, which puts a backslash before each
// hyphen.
std::string RoffText(const std::string &strText) {
  std::string strRoff;
  for (char c : strText) strRoff += c == '-' ? std::string("\\-") : std::string(1, c);
  return strRoff;
}

// From the heading to the next heading of any level.
std::string PartOf(const std::string &strPage, const std::string &strHeading) {
  const size_t nStart = strPage.find(strHeading);
  if (nStart == std::string::npos) return std::string();
  // npos is the largest size_t, so the minimum is the nearer heading, or npos when neither follows
  // and the part runs to the end of the page.
  const size_t nEnd = std::min(strPage.find("\n.SS", nStart + 1), strPage.find("\n.SH", nStart + 1));
  return strPage.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
}

std::vector<std::string> SettingNames() {
  std::vector<std::string> astrNames;
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  for (int i = 0; i < nCount; ++i) astrNames.push_back(pFields[i].m_pszName);
  return astrNames;
}

// The words of the first single-quoted list after strMark.
std::set<std::string> QuotedWords(const std::string &strText, const std::string &strMark) {
  const size_t nMark = strText.find(strMark);
  // An empty set makes the callers' count checks fail, so a missing mark is reported as missing
  // words.
  if (nMark == std::string::npos) return {};
  const size_t nFrom = strText.find('\'', nMark) + 1;
  std::istringstream list(strText.substr(nFrom, strText.find('\'', nFrom) - nFrom));
  std::set<std::string> words;
  for (std::string strWord; list >> strWord;) words.insert(strWord);
  return words;
}

}  // namespace

TEST(Documentation, ManualPageHoldsEveryCommandWithItsOptionsAndEverySetName) {
  const std::string strPage = ManualPage();
  for (const CommandEntry &entry : CommandTable()) {
    entry.describe([&](const CommandSyntax &syntax) {
      // The closing quote and line end belong to the heading, so a longer usage that begins the
      // same way cannot match.
      const std::string strPart = PartOf(strPage, ".SS \"" + RoffText(syntax.pszUsage) + "\"\n");
      // Inside the lambda a failed ASSERT leaves only this call; the loop goes on to the next
      // command.
      ASSERT_FALSE(strPart.empty()) << syntax.pszUsage;
      for (const OptionRule &rule : syntax.rules) {
        EXPECT_NE(strPart.find("\\fB" + RoffText(rule.pszLong) + "\\fR"), std::string::npos)
            << entry.pszName << " " << rule.pszLong;
        if (rule.pszShort) {
          // The trailing comma requires the short form to be followed by another spelling.
          EXPECT_NE(strPart.find("\\fB" + RoffText(rule.pszShort) + "\\fR, "), std::string::npos) << rule.pszShort;
        }
      }
    });
  }
  const std::string strSettings = PartOf(strPage, ".SH SETTINGS\n");
  // Matches a whole line, so a setting whose name merely begins with this one is not enough.
  for (const std::string &strName : SettingNames())
    EXPECT_NE(strSettings.find("\n.B " + RoffText(strName) + "\n"), std::string::npos) << strName;
  EXPECT_FALSE(PartOf(strPage, ".SH SCENARIOS\n").empty());
}

// A line that starts with a dot or a quote is a request: only the ones the page means to make.
TEST(Documentation, ManualPageMakesOnlyItsOwnRequests) {
  const std::set<std::string> known = {".TH", ".SH", ".SS", ".TP", ".B", ".nf", ".fi"};
  const std::set<std::string> sections = {"NAME",     "SYNOPSIS",  "DESCRIPTION",     "COMMANDS", "SETTINGS",
                                          "SCENARIOS", "\"EXIT STATUS\"", "FILES", "EXAMPLES"};
  std::set<std::string> found;
  std::istringstream lines(ManualPage());
  for (std::string strLine; std::getline(lines, strLine);) {
    if (strLine.empty() || (strLine[0] != '.' && strLine[0] != '\'')) continue;
    // A request without arguments, such as .nf, has no space; find then gives npos and substr
    // takes the whole line.
    EXPECT_EQ(known.count(strLine.substr(0, strLine.find(' '))), 1u) << strLine;
    if (strLine.starts_with(".SH ")) found.insert(strLine.substr(4));
  }
  // Comparing whole sets catches a missing section as well as an unexpected one.
  EXPECT_EQ(found, sections);
}

TEST(Documentation, CompletionOffersEveryCommandItsOptionsAndEverySetName) {
  const std::string strCompletion = BashCompletion();
  for (const CommandEntry &entry : CommandTable()) {
    entry.describe([&](const CommandSyntax &syntax) {
      // The leading spaces keep a command whose name merely ends with this one from matching.
      const std::set<std::string> options = QuotedWords(strCompletion, std::string("    ") + entry.pszName + ") options=");
      // Checked for every command on its own, whether or not its rules list it.
      EXPECT_EQ(options.count("--help"), 1u) << entry.pszName;
      for (const OptionRule &rule : syntax.rules) {
        EXPECT_EQ(options.count(rule.pszLong), 1u) << entry.pszName << " " << rule.pszLong;
        if (rule.pszShort) {
          EXPECT_EQ(options.count(rule.pszShort), 1u) << entry.pszName << " " << rule.pszShort;
        }
      }
    });
  }
  const std::set<std::string> names = QuotedWords(strCompletion, "\"$prev\" = --set ] &&");
  // Settings are offered with the equals sign attached, as in week-start=, ready for the value.
  for (const std::string &strName : SettingNames()) EXPECT_EQ(names.count(strName + "="), 1u) << strName;
}
