// SaveDC's stack of context states.
#pragma once
#include <windows.h>

#include "gdi/GdiObjects.h"

namespace standin::gdi {

// Lets go of every saved state, as a context does when it goes. Callers hold a GdiLock.
void DropSavedStates(DeviceContext &dc);

}  // namespace standin::gdi
