#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

namespace {

struct MulDivCase {
  int nNumber, nNumerator, nDenominator, nExpected;
};

// Rounds half away from zero in 64-bit precision; a zero divisor or an overflow gives -1.
const MulDivCase kCases[] = {
    {14, 96, 72, 19},  {14, 120, 72, 23}, {9, 96, 72, 12},   {5, 1, 2, 3},
    {-5, 1, 2, -3},    {5, -1, 2, -3},    {-5, -1, 2, 3},    {4, 1, 3, 1},
    {-4, 1, 3, -1},    {0, 7, 3, 0},      {7, 3, 0, -1},     {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {INT_MAX, 2, 1, -1}, {65536, 65536, 65536, 65536},
};

TEST(MulDivTest, RoundsToNearestAwayFromZero) {
  for (const MulDivCase &c : kCases)
    EXPECT_EQ(MulDiv(c.nNumber, c.nNumerator, c.nDenominator), c.nExpected)
        << c.nNumber << " * " << c.nNumerator << " / " << c.nDenominator;
}

}  // namespace
