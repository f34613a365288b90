#include "afx/AfxModuleState.h"

namespace {

// An address inside the module this copy is linked into. Internal, so no other module's copy
// can stand in for it.
const char s_chModuleAnchor = 0;

// Null means no guard is active, and the executable's state then applies.
thread_local CModuleState *t_pCurrentState = nullptr;

CModuleState *ExecutableState() {
  static CModuleState s_state(GetModuleHandleA(nullptr));
  return &s_state;
}

HINSTANCE OwnModule() {
  HMODULE hModule = nullptr;
  // The reference count stays untouched, so no FreeLibrary is owed for this handle.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     &s_chModuleAnchor, &hModule);
  return hModule;
}

}  // namespace

CModuleState *AfxGetModuleState() { return t_pCurrentState ? t_pCurrentState : ExecutableState(); }

CModuleState *AfxGetStaticModuleState() {
  static CModuleState s_state(OwnModule());
  return &s_state;
}

HINSTANCE AfxGetInstanceHandle() { return OwnModule(); }

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hResource; }

void AfxSetResourceHandle(HINSTANCE hInstResource) { AfxGetModuleState()->m_hResource = hInstResource; }

CModuleStateGuard::CModuleStateGuard(CModuleState *pState) : m_pPrevious(t_pCurrentState) {
  t_pCurrentState = pState;
}

CModuleStateGuard::~CModuleStateGuard() { t_pCurrentState = m_pPrevious; }
