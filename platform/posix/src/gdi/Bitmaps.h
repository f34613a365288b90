// Bitmaps over a pixel buffer; LoadImageA makes its DIB sections through this too.
#pragma once
#include <windows.h>

#include "gdi/GdiObjects.h"

namespace standin::gdi {

// A new bitmap handle owning pixels. Callers hold a GdiLock.
HBITMAP RegisterBitmap(std::shared_ptr<PixelBuffer> pixels, bool dibSection);

}  // namespace standin::gdi
