// Chip windows: a size and the surface their device contexts draw into.
#pragma once
#include <windows.h>

#include <memory>

#include "gdi/PixelBuffer.h"

namespace standin::user {

// The surface of a live window (null for an empty client area); false for a stale handle.
bool GetWindowSurface(HWND hWnd, std::shared_ptr<gdi::PixelBuffer> &surface);

}  // namespace standin::user
