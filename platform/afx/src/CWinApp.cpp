#include "afx/CWinApp.h"

#include "afx/AfxModuleState.h"

#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

// "C:\dir\OrvoCalDxl.dxl" or "/dir/OrvoCalDxl.so" gives "OrvoCalDxl".
CString ModuleBaseName(HMODULE hModule) {
  std::vector<char> path(MAX_PATH);
  for (;;) {
    DWORD nLength = GetModuleFileNameA(hModule, path.data(), static_cast<DWORD>(path.size()));
    if (nLength == 0) return CString();
    // A result that fills the buffer may be cut off, so the size doubles from MAX_PATH and the
    // call repeats.
    if (nLength < path.size() - 1) break;
    if (path.size() >= 32768) return CString();
    path.resize(path.size() * 2);
  }
  CString strPath(path.data());
  // Separators are ASCII, and a trail byte of code page 932 can be 0x5C: Find steps over those.
  int nStart = 0;
  for (int i = 0; i < strPath.GetLength();) {
    int nNext = strPath.Mid(i).Find('\\');
    int nSlash = strPath.Mid(i).Find('/');
    if (nNext < 0 || (nSlash >= 0 && nSlash < nNext)) nNext = nSlash;
    if (nNext < 0) break;
    i += nNext + 1;
    nStart = i;
  }
  CString strName = strPath.Mid(nStart);
  int nDot = -1;
  // Finds the last dot: "a.b.dll" gives 1, then 3, so the name becomes "a.b".
  for (int i = 0, nFound; (nFound = strName.Mid(i).Find('.')) >= 0; i += nFound + 1) nDot = i + nFound;
  return nDot > 0 ? strName.Left(nDot) : strName;
}

}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(nullptr), m_hInstance(AfxGetInstanceHandle()) {
  m_strAppName = lpszAppName ? CString(lpszAppName) : ModuleBaseName(m_hInstance);
  // Points into m_strAppName, so that string must not change afterwards.
  m_pszAppName = m_strAppName;
  AfxGetStaticModuleState()->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
  CModuleState *pState = AfxGetStaticModuleState();
  // If another object has since taken the place, it stays registered.
  if (pState->m_pCurrentWinApp == this) pState->m_pCurrentWinApp = nullptr;
}

CWinApp *AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

LPCSTR AfxGetAppName() {
  if (CWinApp *pApp = AfxGetApp()) return pApp->m_pszAppName;
  static const CString s_strExecutable = ModuleBaseName(nullptr);
  return s_strExecutable;
}
