// Reading scenario files: words, quotes, comments, and lines that are no step.
#include <gtest/gtest.h>

#include <Scenario.h>

#include <string>
#include <vector>

namespace {

// Only the pointer type changes; the UTF-8 bytes are copied as they are, up to the terminating
// zero.
std::string U8(const char8_t *psz) { return reinterpret_cast<const char *>(psz); }

// Line numbers start at 1 and count comments and blank lines, so the three steps carry 3, 4 and 6.
TEST(ScenarioFormat, WordsQuotesAndCommentsMakeSteps) {
  const std::string strText = U8(u8R"(# a comment

  click 1
set 0x47c "C:\\a b\\\"c\""
	# indented comment
expect item 1025 0 " 1月  1日"
)");
  Scenario scenario;
  std::string strError;
  ASSERT_TRUE(ParseScenario(strText, "s.txt", scenario, strError)) << strError;
  ASSERT_EQ(scenario.steps.size(), 3u);
  EXPECT_EQ(scenario.steps[0].nLine, 3);
  EXPECT_EQ(scenario.steps[0].words, (std::vector<std::string>{"click", "1"}));
  EXPECT_EQ(scenario.steps[1].nLine, 4);
  // The number stays text. Within quotes a backslash escapes a backslash or a quote, so the raw
  // \\\" gives \".
  EXPECT_EQ(scenario.steps[1].words, (std::vector<std::string>{"set", "0x47c", "C:\\a b\\\"c\""}));
  EXPECT_EQ(scenario.steps[2].nLine, 6);
  EXPECT_EQ(scenario.steps[2].words, (std::vector<std::string>{"expect", "item", "1025", "0", U8(u8" 1月  1日")}));
}

TEST(ScenarioFormat, BadQuotesNameTheirLine) {
  struct Case {
    const char *pszText;
    const char *pszError;
  };
  // The quote left open sits on the second line, and the error names that line, not the first.
  const Case cases[] = {
      {"ok\nset 1 \"open\n", "s.txt:2: a quoted text has no closing quote"},
      {"set 1 \"a\"b\n", "s.txt:1: a quoted text must be followed by a blank"},
  };
  for (const Case &c : cases) {
    Scenario scenario;
    std::string strError;
    EXPECT_FALSE(ParseScenario(c.pszText, "s.txt", scenario, strError));
    EXPECT_EQ(strError, c.pszError);
  }
  // A file that cannot be read is reported without a line number.
  Scenario scenario;
  std::string strError;
  EXPECT_FALSE(LoadScenario("no-such-scenario.txt", scenario, strError));
  EXPECT_EQ(strError, "no-such-scenario.txt: cannot be read");
}

}  // namespace
