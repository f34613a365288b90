// Picture comparisons that say where two pictures part: the first pixel that differs, its
// coordinates, both values and how many pixels differ in all.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

// Pictures nWidth pixels wide, top row first, as COLORREF values.
::testing::AssertionResult SamePicture(int nWidth, const std::vector<COLORREF> &acrActual,
                                       const std::vector<COLORREF> &acrExpected);

// Pictures nWidth pixels wide, top row first, R, G, B bytes per pixel.
::testing::AssertionResult SameRgbPicture(int nWidth, const std::vector<unsigned char> &abActual,
                                          const std::vector<unsigned char> &abExpected);
