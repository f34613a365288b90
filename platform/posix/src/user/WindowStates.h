// Visibility, enabling, focus and activation of the calling thread's windows.
#pragma once
#include <windows.h>

namespace standin::user {

// Before a window goes: the focus and the activation leave it and its children.
void LeaveWindowStates(HWND hWnd);

// Whether hWnd and every ancestor are enabled.
bool IsEnabledWithAncestors(HWND hWnd);

}  // namespace standin::user
