#include "text/CoverageBlend.h"

#include <gtest/gtest.h>

namespace standin::text {
namespace {

TEST(CoverageBlend, EightBitCoverageFallsIntoSixteenths) {
  const struct {
    int coverage;
    int level;
  } cases[] = {{0, 0}, {1, 0}, {15, 0}, {16, 1}, {30, 1}, {31, 2}, {128, 8}, {240, 15}, {241, 16}, {255, 16}};
  for (const auto &c : cases) EXPECT_EQ(CoverageLevel(static_cast<uint8_t>(c.coverage)), c.level) << c.coverage;
}

// Channel values as GDI under Wine draws them (text, background, level, result); each case runs
// in every channel, so that the channels are shown to blend apart.
TEST(CoverageBlend, PartlyCoveredPixelsMoveNonLinearlyTowardTheText) {
  const struct {
    uint32_t ink, back;
    uint8_t level;
    uint32_t result;
  } cases[] = {
      {0, 255, 2, 240},    {0, 255, 8, 189},    {0, 255, 15, 77},   {255, 0, 2, 104},  {255, 0, 8, 189},
      {255, 0, 15, 248},   {128, 192, 8, 175},  {192, 64, 8, 159},  {0, 192, 13, 93},  {224, 32, 5, 148}, {0, 255, 1, 255},
      {255, 0, 1, 0},      {0, 255, 0, 255},    {0, 255, 16, 0},    {96, 96, 9, 96},
  };
  for (const auto &c : cases) {
    for (int shift = 0; shift < 24; shift += 8) {
      // The other channels are equal in text and background, and stay as they are.
      const uint32_t mask = 0xFFu << shift;
      const uint32_t ink = (c.ink << shift) | (0x5A5A5A & ~mask);
      const uint32_t back = (c.back << shift) | (0x5A5A5A & ~mask);
      const uint32_t expected = (c.result << shift) | (0x5A5A5A & ~mask);
      EXPECT_EQ(BlendCoverageLevel(back, ink, c.level), expected)
          << c.ink << " over " << c.back << " at " << int{c.level} << ", channel " << shift / 8;
    }
  }
}

}  // namespace
}  // namespace standin::text
