// The shares were measured channel by channel on GDI's output for every level over grey
// backgrounds; with them and the move rounded toward the text colour black on white and white on
// black come out exact and no other channel is off by more than one.
#include "text/CoverageBlend.h"

namespace standin::text {
namespace {

// Share of the way from the background to the text colour by level, in 1/4096. Level 1 leaves
// the pixel as it was.
constexpr uint32_t kTowardDarker[kFullCoverage + 1] = {0,    0,    239,  353,  481,  609,  754,  897, 1058,
                                                       1236, 1409, 1622, 1847, 2103, 2425, 2859, 4096};
constexpr uint32_t kTowardLighter[kFullCoverage + 1] = {0,    0,    1655, 1984, 2233, 2462, 2682, 2847, 3024,
                                                        3196, 3325, 3472, 3601, 3729, 3839, 3968, 4096};

}  // namespace

uint32_t BlendCoverageLevel(uint32_t pixel, uint32_t ink, uint8_t level) {
  if (level >= kFullCoverage) return ink;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t d = (pixel >> shift) & 0xFF, s = (ink >> shift) & 0xFF;
    uint32_t channel = d;
    if (s < d) channel = d - (((d - s) * kTowardDarker[level] + 4095) >> 12);
    if (s > d) channel = d + (((s - d) * kTowardLighter[level] + 4095) >> 12);
    out |= channel << shift;
  }
  return out;
}

}  // namespace standin::text
