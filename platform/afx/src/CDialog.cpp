/*
 * Runs a modal dialog from a template resource and turns its window messages into virtual calls.
 * DialogProc receives the object with WM_INITDIALOG and attaches it to the window; later messages
 * find it again through the window handle. Values go to the controls in OnInitDialog and come back
 * in OnOK, which closes the dialog only if UpdateData succeeds.
 */
#include "afx/CDialog.h"

#include "afx/AfxDialogInit.h"
#include "afx/AfxModuleState.h"

#include <exception>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT nIDTemplate, CWnd *pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal() {
  CModalWindowScope scope(this);
  HWND hOwner = AfxGetSafeOwner(m_pParentWnd);
  return DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), hOwner, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

void CDialog::FillComboBoxes() {
  std::vector<CDialogInitItem> items;
  AfxLoadDialogInitItems(AfxGetResourceHandle(), m_nIDTemplate, items);
  for (const CDialogInitItem &item : items)
    ::SendDlgItemMessageA(m_hWnd, static_cast<int>(item.m_nControlId), CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(static_cast<LPCSTR>(item.m_strText)));
}

BOOL CDialog::OnInitDialog() {
  // The lists come first: DDX_CBIndex clears the selection when its index is not below the item
  // count.
  FillComboBoxes();
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A command handled here does not reach OnOK or OnCancel.
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  // Enter, Esc and the close box come with no control handle; the buttons with theirs.
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      OnOK();
      return TRUE;
    case IDCANCEL:
      OnCancel();
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CDialog::HandleMessage(CDialog *pDialog, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    if (!pDialog || !pDialog->Attach(hWnd)) return TRUE;
    return pDialog->OnInitDialog();
  }
  // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object yet and get the default
  // handling.
  auto *pSelf = dynamic_cast<CDialog *>(CWnd::FromHandlePermanent(hWnd));
  if (!pSelf) return FALSE;
  switch (message) {
    case WM_COMMAND:
      return pSelf->OnCommand(wParam, lParam);
    case WM_NOTIFY: {
      LRESULT nResult = 0;
      if (!pSelf->OnNotify(wParam, lParam, &nResult)) return FALSE;
      // The dialog manager reads the answer from here; set it every time, since a stale one
      // would be read back.
      SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, nResult);
      return TRUE;
    }
    case WM_NCDESTROY:
      // This is the last message the window gets, so neither the controls' wrappers nor the dialog
      // may keep their handles after it.
      pSelf->DetachBoundControls();
      pSelf->Detach();
      return FALSE;
    default:
      return FALSE;
  }
}

// No exception leaves for the dialog manager: a handler that throws counts as not handled.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    // Only WM_INITDIALOG carries the object in lParam; elsewhere the value means something else.
    auto *pDialog = message == WM_INITDIALOG ? reinterpret_cast<CDialog *>(lParam) : nullptr;
    return HandleMessage(pDialog, hWnd, message, wParam, lParam);
  } catch (...) {
    return FALSE;
  }
}
