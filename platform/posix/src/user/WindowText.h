// Window text as the default procedure keeps it.
#pragma once
#include <windows.h>

namespace standin::user {

// WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH on the window's own text.
LRESULT DefaultTextMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

}  // namespace standin::user
