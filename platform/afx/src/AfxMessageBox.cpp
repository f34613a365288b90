#include "afx/AfxMessageBox.h"

#include "afx/CString.h"
#include "afx/CWinApp.h"
#include "afx/CWnd.h"

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT /*nIDHelp*/) {
  return MessageBoxA(AfxGetSafeOwner(), lpszText ? lpszText : "", AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString strText;
  strText.LoadString(nIDPrompt);
  return AfxMessageBox(strText, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
