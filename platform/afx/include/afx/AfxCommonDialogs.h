// The system's colour, font and open-file dialogs. Each is owned by the top-level window of the
// dialog that opens it (AfxGetSafeOwner), so the window underneath stays disabled meanwhile.
#pragma once

#include "afx/CDialog.h"

#include <commdlg.h>

#include <vector>

class CColorDialog : public CDialog {
  DECLARE_DYNAMIC(CColorDialog)
 public:
  // A non-zero initial colour is preselected.
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd *pParentWnd = nullptr);
  INT_PTR DoModal() override;  // IDOK or IDCANCEL
  COLORREF GetColor() const { return m_cc.rgbResult; }

  CHOOSECOLORA m_cc;

 private:
  COLORREF m_acrCustom[16];  // the dialog's custom colours, never a null array
};

class CFontDialog : public CDialog {
  DECLARE_DYNAMIC(CFontDialog)
 public:
  // With an initial font the dialog opens on it; its face name is cut to fit its 32 bytes.
  explicit CFontDialog(const LOGFONTA *plfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CWnd *pParentWnd = nullptr);
  INT_PTR DoModal() override;
  void GetCurrentFont(LOGFONTA *plf) const;
  COLORREF GetColor() const { return m_cf.rgbColors; }

  CHOOSEFONTA m_cf;
  LOGFONTA m_lf;
};

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // lpszFilter: "text|pattern|text|pattern||"; a double-byte character whose second byte is
  // the '|' code stays whole. Only the open form is offered.
  explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY, LPCSTR lpszFilter = nullptr, CWnd *pParentWnd = nullptr);
  INT_PTR DoModal() override;
  CString GetPathName() const;

  OPENFILENAMEA m_ofn;

 private:
  CString m_strDefExt;
  std::vector<char> m_filter;
  std::vector<char> m_fileName;
};
