// Bounds of settings values that the sheet's pages and the text forms both hold a value to.
#pragma once

constexpr int kMaxSpacing = 9999;    // column and row spacing in pixels, from 0
constexpr int kMaxShadowDepth = 99;  // pixels, from 0 (no shadow)
constexpr int kMaxPathLength = 256;  // bytes of the background bitmap's path
