// The test module's exports, found by name.
#pragma once

#include <windows.h>

#include <string>

struct TestModule {
  HINSTANCE (*pfnStaticState)();
  HINSTANCE (*pfnResourceHandle)(BOOL bManageState);
  BOOL (*pfnLoadString)(BOOL bManageState, UINT nID, char *pszOut, int nOut);

  // The string nID as the module loads it with or without its own state, or "" when it fails.
  std::string LoadText(BOOL bManageState, UINT nID) const;
};

// Looks the exports up; false when one is missing.
bool FindTestModuleExports(HMODULE hModule, TestModule &module);

// Strings of the test module.
extern const char kTestModuleString[];
std::string TestModuleLongString();
