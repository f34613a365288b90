// Message boxes captioned with the application's name, owned by the top-level window of the
// dialog that is running (AfxGetSafeOwner).
#pragma once

#include <windows.h>

int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is the string nIDPrompt of the resource module; a missing string shows empty.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
