// The module whose resources the tests read: natively the test executable, which carries the
// plug-in's resources itself; in the Windows build the plug-in DLL, loaded once.
#pragma once

#include <windows.h>

#include <string>

HMODULE ResourceModule();

// The bytes of a resource of that module, or an empty string when it has none.
std::string ResourceBytes(LPCSTR lpType, UINT nId);
