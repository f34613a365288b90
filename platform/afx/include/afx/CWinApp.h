// The application object of a module: one per module, constructed when the module loads.
#pragma once

#include "afx/CCmdTarget.h"
#include "afx/CString.h"

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  // Without a name the application is named after its module's file, without folder and
  // extension: the module this class library is linked into, never the process's executable.
  explicit CWinApp(LPCSTR lpszAppName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp &) = delete;
  CWinApp &operator=(const CWinApp &) = delete;

  LPCSTR m_pszAppName;
  HINSTANCE m_hInstance;

 private:
  CString m_strAppName;
};

// The application object of the current module state; null in a module without one.
CWinApp *AfxGetApp();

// The current application's name; without an application object, the executable's file name.
LPCSTR AfxGetAppName();
