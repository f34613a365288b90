// The message handlers of the system's window classes, one file each. The class registry wraps
// each in GuardedProc, so no exception leaves them.
#pragma once
#include <windows.h>

namespace standin::user {

LRESULT ButtonMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT EditMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT StaticMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

}  // namespace standin::user
