/*
 * Checks the one or two lines of old-calendar text shown for a day, and the number of lines each
 * style can need. Style 1 gives the rokuyo, style 2 the lunar month and day, style 3 both in that
 * order, and other styles give nothing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "CalendarFixture.h"
#include "calendar/LunisolarLines.h"

namespace {

TEST(LunisolarLinesTest, EachStyleWritesItsLines) {
  struct {
    int nStyle;
    int nYear, nMonth, nDay;
    const char *pszFirst;
    const char *pszSecond;
  } const aCases[] = {
      {0, 2024, 2, 10, nullptr, nullptr},
      {1, 2024, 2, 10, "先勝", nullptr},
      {2, 2024, 2, 10, "1/1", nullptr},
      {3, 2024, 2, 10, "先勝", "1/1"},
      {3, 2023, 3, 22, "友引", "閏2/1"},
      {3, 2034, 1, 19, "先負", "閏11/29"},
      {3, 2026, 2, 16, "仏滅", "12/29"},
      {3, 1873, 1, 1, "友引", "12/3"},
      // Days the old calendar does not cover, and styles a damaged stream may hold.
      {3, 1872, 12, 31, nullptr, nullptr},
      {3, 2201, 1, 1, nullptr, nullptr},
      {3, 2024, 2, 30, nullptr, nullptr},
      {4, 2024, 2, 10, nullptr, nullptr},
      {-1, 2024, 2, 10, nullptr, nullptr},
      {INT_MIN, 2024, 2, 10, nullptr, nullptr},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << "style " << c.nStyle << " " << c.nYear << "-" << c.nMonth << "-" << c.nDay);
    // Not empty at the start, so a line that is counted but never written fails the comparison.
    CString astrLines[2] = {"x", "x"};
    const int nLines = GetLunisolarLines(c.nStyle, c.nYear, c.nMonth, c.nDay, astrLines);
    // Each expected string that is not null adds one, giving 0 to 2.
    ASSERT_EQ(nLines, (c.pszFirst != nullptr) + (c.pszSecond != nullptr));
    if (c.pszFirst) {
      EXPECT_EQ(Text(astrLines[0]), c.pszFirst);
    }
    if (c.pszSecond) {
      EXPECT_EQ(Text(astrLines[1]), c.pszSecond);
    }
  }
}

// This count depends on the style alone: style 3 has 2 here, although a day outside the covered
// range gets no lines.
TEST(LunisolarLinesTest, LineCountsOfTheStyles) {
  const int aCases[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
  for (const auto &c : aCases) EXPECT_EQ(GetLunisolarLineCount(c[0]), c[1]) << "style " << c[0];
}

}  // namespace
