// Turns a glyph outline (26.6, y up) into polygons in device space (26.6, y down).
#pragma once
#include "text/TextEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

namespace standin::text {

// Clamps a 26.6 device coordinate into the 32-bit range of the polygons.
int32_t SaturateCoordinate(int64_t value);

// Appends the outline's contours with its origin at (originX, originY) in 26.6 device units,
// curves split into line segments finer than a tenth of a pixel.
void FlattenOutline(const FT_Outline &outline, int64_t originX, int64_t originY,
                    std::vector<Contour> &contours);

}  // namespace standin::text
