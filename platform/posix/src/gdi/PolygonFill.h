// Scan conversion of closed polygons (26.6 device coordinates) into a pixel mask: a pixel is
// inside when its centre is, by the even-odd (ALTERNATE) or non-zero (WINDING) rule.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "text/TextEngine.h"

namespace standin::gdi {

// width × height bytes, 1 inside and 0 outside.
std::vector<uint8_t> FillContours(const std::vector<text::Contour> &contours, int width, int height,
                                  int fillMode);

}  // namespace standin::gdi
