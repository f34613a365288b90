// How a glyph's coverage mixes the text colour into a pixel, as GDI does: coverage comes in
// levels of sixteenths, and a partly covered pixel moves non-linearly toward the text colour,
// further when the text is lighter than what lies under it than when it is darker.
#pragma once
#include <cstdint>

namespace standin::text {

inline constexpr uint8_t kFullCoverage = 16;

// The coverage level of an 8-bit anti-aliased coverage value.
constexpr uint8_t CoverageLevel(uint8_t coverage) { return coverage == 0 ? 0 : static_cast<uint8_t>((coverage - 1) / 15); }
// The least coverage of level 1 (which leaves the pixel as it is) and of full coverage.
inline constexpr uint8_t kLeastDrawnCoverage = 16;
inline constexpr uint8_t kLeastFullCoverage = 241;
static_assert(CoverageLevel(kLeastDrawnCoverage - 1) == 0 && CoverageLevel(kLeastDrawnCoverage) == 1);
static_assert(CoverageLevel(kLeastFullCoverage - 1) < kFullCoverage && CoverageLevel(kLeastFullCoverage) == kFullCoverage);

// A 0x00RRGGBB pixel with the text colour ink laid over it at the coverage level (0..16).
uint32_t BlendCoverageLevel(uint32_t pixel, uint32_t ink, uint8_t level);

}  // namespace standin::text
