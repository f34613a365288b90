// Pixel quantities the layout and painting compute with.
#pragma once

#include <afx.h>

// Spacings, shadow depth and text sizes beyond this many pixels can only come from a damaged
// saved stream or a freak font; holding every input within it keeps each sum of a few such
// values inside int.
constexpr int kMaxPixels = 1 << 24;

inline int ClampPixels(long long nValue) {
  if (nValue > kMaxPixels)
    return kMaxPixels;
  if (nValue < -kMaxPixels)
    return -kMaxPixels;
  return static_cast<int>(nValue);
}

// The offset that centres a text of this extent on a point: minus half of it.
inline int CentringOffset(LONG nExtent) {
  return -(ClampPixels(nExtent) / 2);
}
