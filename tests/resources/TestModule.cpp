// A module of its own with its own copy of the class library, as the plug-in is to its host.
#include <afx.h>
#include "afx/AfxModuleState.h"

#include <cstring>

namespace {

HINSTANCE ResourceHandle() { return AfxGetResourceHandle(); }

BOOL LoadInto(UINT nID, char *pszOut, int nOut) {
  CString str;
  if (!str.LoadString(nID) || str.GetLength() >= nOut) return FALSE;
  std::memcpy(pszOut, static_cast<LPCSTR>(str), static_cast<size_t>(str.GetLength()) + 1);
  return TRUE;
}

}  // namespace

extern "C" {

HINSTANCE TestModuleStaticState(void) { return AfxGetStaticModuleState()->m_hResource; }

HINSTANCE TestModuleResourceHandle(BOOL bManageState) {
  if (!bManageState) return ResourceHandle();
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return ResourceHandle();
}

BOOL TestModuleLoadString(BOOL bManageState, UINT nID, char *pszOut, int nOut) {
  if (!bManageState) return LoadInto(nID, pszOut, nOut);
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return LoadInto(nID, pszOut, nOut);
}

}  // extern "C"
