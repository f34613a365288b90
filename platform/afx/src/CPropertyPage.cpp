/*
 * Sets up a dialog as a page of a property sheet and turns the sheet's notifications into virtual
 * calls. PageProc takes over from DialogProc, reports the sheet's window to the CPropertySheet,
 * and passes messages on to HandleMessage, which reaches OnNotify.
 */
#include "afx/CPropertyPage.h"

#include "afx/CPropertySheet.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
  std::memset(&m_psp, 0, sizeof m_psp);
  m_psp.dwSize = sizeof m_psp;
  m_psp.dwFlags = PSP_DEFAULT;
  m_psp.pszTemplate = MAKEINTRESOURCEA(nIDTemplate);
  m_psp.pfnDlgProc = PageProc;
  // A raw pointer to this object: the page must not move or die while the sheet is open.
  m_psp.lParam = reinterpret_cast<LPARAM>(this);
  if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption)) {
    m_psp.dwFlags |= PSP_USETITLE;
    // Points into m_strCaption, so the caption must not change while m_psp is in use.
    m_psp.pszTitle = m_strCaption;
  }
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

// The active page also gets this before PSN_APPLY, so its values are already stored when OnApply
// runs.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

// Empty on purpose of the sheet: the inherited version would call EndDialog, which must not be
// used on a page.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

// OK and Cancel belong to the sheet; a page's handlers come from its message map only.
BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

BOOL CPropertyPage::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT *pResult) {
  const auto *pNotify = reinterpret_cast<const PSHNOTIFY *>(lParam);
  if (!pNotify) return FALSE;
  switch (pNotify->hdr.code) {
    case PSN_SETACTIVE:
      *pResult = OnSetActive() ? 0 : -1;
      return TRUE;
    case PSN_KILLACTIVE:
      *pResult = OnKillActive() ? FALSE : TRUE;
      return TRUE;
    case PSN_APPLY:
      *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
      return TRUE;
    case PSN_RESET:
      OnReset();
      *pResult = 0;
      return TRUE;
    case PSN_QUERYCANCEL:
      *pResult = OnQueryCancel() ? FALSE : TRUE;
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK CPropertyPage::PageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    CDialog *pDialog = nullptr;
    if (message == WM_INITDIALOG) {
      // For a page, lParam is the page structure, and the object is in that structure's own
      // lParam.
      const auto *pPage = reinterpret_cast<const PROPSHEETPAGEA *>(lParam);
      auto *pThis = pPage ? reinterpret_cast<CPropertyPage *>(pPage->lParam) : nullptr;
      // The sheet's window is the page's parent; nested windows opened from here belong to it.
      if (pThis && pThis->m_pSheet) pThis->m_pSheet->AttachSheetWindow(::GetParent(hWnd));
      pDialog = pThis;
    }
    return HandleMessage(pDialog, hWnd, message, wParam, lParam);
  } catch (...) {
    return FALSE;
  }
}
