// Which module the class library loads dialog templates and strings from. Every module that
// links this library has a state of its own; an export of a plug-in makes its module's state
// current on entry and gives the caller's back on return:
//   AFX_MANAGE_STATE(AfxGetStaticModuleState());
#pragma once

#include <windows.h>

class CWinApp;

class CModuleState {
 public:
  explicit CModuleState(HINSTANCE hResource) : m_hResource(hResource) {}

  HINSTANCE m_hResource;  // where resources come from while this state is current
  CWinApp *m_pCurrentWinApp = nullptr;  // the module's application object, if it has one
};

// The current state of the calling thread: the executable's until a guard makes another current.
CModuleState *AfxGetModuleState();

// The state of the module this copy of the class library is linked into.
CModuleState *AfxGetStaticModuleState();

// The module this copy of the class library is linked into.
HINSTANCE AfxGetInstanceHandle();

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// Makes a state current for the thread for its own lifetime.
class CModuleStateGuard {
 public:
  explicit CModuleStateGuard(CModuleState *pState);
  ~CModuleStateGuard();
  CModuleStateGuard(const CModuleStateGuard &) = delete;
  CModuleStateGuard &operator=(const CModuleStateGuard &) = delete;

 private:
  CModuleState *m_pPrevious;
};

#define AFX_MANAGE_STATE(pState) CModuleStateGuard afxModuleStateGuard(pState)
