// Reading scenarios: words, quotes, comments, the forms of steps and their numbers, and the lines
// that are no step.
#include <gtest/gtest.h>

#include "scripteduser/Scenario.h"

#include <string>
#include <vector>

namespace {

// In C++20 a u8 literal has type char8_t, which does not convert to char, so the pointer is cast.
// The bytes stay UTF-8 whatever the compiler's narrow character set is.
std::string U8(const char8_t *psz) { return reinterpret_cast<const char *>(psz); }

TEST(ScenarioFormat, WordsQuotesAndCommentsMakeSteps) {
  // Being a raw literal, the text hands its backslashes and quotes to the parser as they stand
  // here. It has six lines: comment, blank, click, set, comment, expect.
  const std::string strText = U8(u8R"(# a comment

  click 1
set 0x47c "C:\\a b\\\"c\""
	# indented comment
expect item 1025 0 " 1月  1日")");
  Scenario scenario;
  std::string strError;
  ASSERT_TRUE(ParseScenario(strText, "s.txt", scenario, strError)) << strError;
  ASSERT_EQ(scenario.StepCount(), 3u);
  EXPECT_EQ(scenario.Step(0).nLine, 3);
  EXPECT_EQ(scenario.Step(0).words, (std::vector<std::string>{"click", "1"}));
  EXPECT_EQ(scenario.Step(1).nLine, 4);
  EXPECT_EQ(scenario.Step(1).words, (std::vector<std::string>{"set", "0x47c", "C:\\a b\\\"c\""}));
  EXPECT_EQ(scenario.Step(2).nLine, 6);  // the last line needs no line feed
  // The leading blank and the double blank are inside the quotes and must survive unchanged.
  EXPECT_EQ(scenario.Step(2).words, (std::vector<std::string>{"expect", "item", "1025", "0", U8(u8" 1月  1日")}));
}

// Control ids are decimal, a leading zero included, or 0x hexadecimal, from 1 to 65535.
TEST(ScenarioFormat, NumbersTakeTheirForms) {
  // Just acceptance is checked here, not the values read. The samples include both ends of the id
  // range, a minus sign before 0x, and the lowest 32-bit integer.
  for (const char *pszStep : {"click 1", "click 65535", "click 0xFFFF", "click 0X1f", "click 01044", "click 00001",
                              "pick 2 data -1", "pick 2 index 0x0", "expect result -0x1", "color 0 128 255",
                              "font \"Face Name\" 1", "expect check 2003 2", "expect enabled 2003 0",
                              "pick 2 data -2147483648"}) {
    Scenario scenario;
    std::string strError;
    EXPECT_TRUE(ParseScenario(pszStep, "s.txt", scenario, strError)) << pszStep << ": " << strError;
  }
}

// Each text holds one bad line, and the whole message is compared, so a change to its wording,
// line number or quoted word fails the case.
TEST(ScenarioFormat, LinesThatAreNoStepsNameTheirLine) {
  struct Case {
    const char *pszText;
    const char *pszError;
  };
  // Some numbers are chosen to catch narrowing: cut to 16 bits, 65537 and 0x10001 would both
  // become the valid id 1, and 65536 would become 0. The number of twenty nines does not fit in 64
  // bits either, so it must be refused rather than wrapped. A wrong word or count of words gives
  // the malformed message, while a bad number is quoted.
  const Case cases[] = {
      {"ok\nset 1 \"open\n", "s.txt:2: a quoted text has no closing quote"},
      {"set 1 \"a\"b\n", "s.txt:1: a quoted text must be followed by a blank"},
      {"# first\n\ndance 2001\n", "s.txt:3: no such step: \"dance\""},
      {"ok\npick 2008 sideways 1\n", "s.txt:2: malformed step (see the scenario format)"},
      {"click\n", "s.txt:1: malformed step (see the scenario format)"},
      {"ok now\n", "s.txt:1: malformed step (see the scenario format)"},
      {"key space\n", "s.txt:1: malformed step (see the scenario format)"},
      {"expect check 2003 3\n", "s.txt:1: malformed step (see the scenario format)"},
      {"click 65536\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"65536\""},
      {"click 65537\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"65537\""},
      {"click 0\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"0\""},
      {"click -1\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"-1\""},
      {"click 0x10001\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"0x10001\""},
      {"click 0x\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"0x\""},
      {"click 1e3\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"1e3\""},
      {"click +1\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"+1\""},
      {"click 0x0x1\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"0x0x1\""},
      {"type 0b1 12\n", "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"0b1\""},
      {"expect text 99999999999999999999 5\n",
       "s.txt:1: no control id (1 to 65535, decimal or 0x hexadecimal): \"99999999999999999999\""},
      {"pick 2 index 1x\n", "s.txt:1: no number (decimal or 0x hexadecimal): \"1x\""},
      {"pick 2 data 99999999999999999999\n",
       "s.txt:1: no number (decimal or 0x hexadecimal): \"99999999999999999999\""},
      {"expect result\tone\n", "s.txt:1: no number (decimal or 0x hexadecimal): \"one\""},
      {"color 0 256 0\n", "s.txt:1: no number from 0 to 255: \"256\""},
      {"font Face 0\n", "s.txt:1: no size in points (1 or more): \"0\""},
  };
  // A fresh scenario and error text for each case keep one refusal from hiding the absence of the
  // next.
  for (const Case &c : cases) {
    Scenario scenario;
    std::string strError;
    EXPECT_FALSE(ParseScenario(c.pszText, "s.txt", scenario, strError)) << c.pszText;
    EXPECT_EQ(strError, c.pszError);
  }
}

}  // namespace
