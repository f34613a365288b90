// What the scripted user looks at: the window that is up on this thread and its controls.
#pragma once

#include <windows.h>

#include <string>

// Control ids of the system's own windows.
constexpr int kSheetTabId = 0x3020;      // a property sheet's tab control
constexpr int kMessageTextId = 0xFFFF;   // a message box's text
constexpr int kMessageIconId = 0x440;    // a message box's icon

// The visible, enabled dialog-class top-level window of this thread, topmost first; null when
// none is. bAnyHidden tells whether an enabled one exists that is not shown yet.
HWND FindWindowThatIsUp(bool &bAnyHidden);
// A visible descendant with the control id, 1 to 65535 (a control's 16 bits are compared: an
// extended template's −1 is 0xFFFF too).
HWND FindVisibleControl(HWND hTop, int nId);
// The control and every window above it up to hTop are enabled.
bool IsEnabledUpTo(HWND hControl, HWND hTop);
bool IsClass(HWND hWnd, const char *pszClass);  // window class names ignore case
std::string TextOf(HWND hWnd);  // ANSI
bool IsSheet(HWND hTop);
bool IsMessageBox(HWND hTop);

// Combo and list boxes answer the same questions under different messages.
struct ListMessages {
  UINT nGetCount, nGetCurSel, nSetCurSel, nGetTextLen, nGetText, nGetItemData;
  WORD wSelChange;
};
// The messages of a combo or list box; null for any other control.
const ListMessages *ListMessagesOf(HWND hControl);
// An item's text (ANSI); FALSE for an index without an item.
bool ListItemText(HWND hControl, const ListMessages &messages, long nIndex, std::string &strText);
