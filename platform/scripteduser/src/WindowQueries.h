// What the scripted user looks at: the window that is up on this thread and its controls.
#pragma once

#include <windows.h>

#include <string>

// The visible, enabled dialog-class top-level window of this thread, topmost first; null when
// none is. bAnyHidden tells whether an enabled one exists that is not shown yet.
HWND FindWindowThatIsUp(bool &bAnyHidden);
// A visible descendant with the control id (16 bits compared, as templates keep them).
HWND FindVisibleControl(HWND hTop, int nId);
// The control and every window above it up to hTop are enabled.
bool IsEnabledUpTo(HWND hControl, HWND hTop);
bool IsClass(HWND hWnd, const char *pszClass);  // window class names ignore case
std::string TextOf(HWND hWnd);  // ANSI
bool IsSheet(HWND hTop);
bool IsMessageBox(HWND hTop);
