// Creating and destroying device contexts; USER's GetDC and ReleaseDC use the same two.
#pragma once
#include <windows.h>

#include "gdi/GdiObjects.h"

namespace standin::gdi {

// A context drawing into surface (null draws nothing) with the default objects selected.
// Callers hold a GdiLock.
HDC CreateContext(DcKind kind, std::shared_ptr<PixelBuffer> surface);
// Deselects everything and frees the context. Callers hold a GdiLock.
void DestroyContext(DeviceContext *dc);

// The clip set to a region's rectangle, or removed for null; returns the region type.
int SetClipRegion(DeviceContext &dc, const Region *region);

}  // namespace standin::gdi
