/*
 * Runs a dialog whose behaviour comes from a CCommonDialogPart. RunCommonDialog hands the part
 * over as the creation parameter; PartProc stores it in DWLP_USER at WM_INITDIALOG and then routes
 * OK and other commands to it, after the caller's hook. The part must therefore outlive the modal
 * loop. Error codes are kept per thread.
 */
#include "comdlg/CommonDialogs.h"

#include <commdlg.h>

#include "user/Guard.h"
#include "user/ShownWindows.h"

using namespace standin::comdlg;
using namespace standin::user;

namespace {

thread_local DWORD t_dwLastError = 0;

INT_PTR PartProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  auto *part = reinterpret_cast<CCommonDialogPart *>(GetWindowLongPtrA(hDlg, DWLP_USER));
  if (uMsg == WM_INITDIALOG) {
    part = reinterpret_cast<CCommonDialogPart *>(lParam);
    SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
    part->OnInitDialog(hDlg);
    // The hook runs after the part has filled the controls, so it can change their first contents.
    if (part->m_pfnHook) part->m_pfnHook(hDlg, uMsg, wParam, reinterpret_cast<LPARAM>(part->m_pCallerRecord));
    return TRUE;
  }
  // Messages such as WM_SETFONT can arrive before WM_INITDIALOG, when no part is stored yet.
  if (!part) return FALSE;
  // The caller's hook sees every message first and may take it.
  if (part->m_pfnHook && part->m_pfnHook(hDlg, uMsg, wParam, lParam)) return TRUE;
  if (uMsg != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: {
      const int result = part->OnOK(hDlg);
      if (result != CCommonDialogPart::kStay) EndDialog(hDlg, result);
      return TRUE;
    }
    case IDCANCEL:
      // No error code is set, which is how callers tell Cancel from a failure.
      EndDialog(hDlg, FALSE);
      return TRUE;
    default:
      return part->OnCommand(hDlg, LOWORD(wParam));
  }
}

INT_PTR CALLBACK GuardedPartProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return Guarded([&] { return static_cast<LRESULT>(PartProc(hDlg, uMsg, wParam, lParam)); });
}

}  // namespace

namespace standin::comdlg {

void SetCommonDialogError(DWORD code) { t_dwLastError = code; }

BOOL RunCommonDialog(CCommonDialogPart &part, DialogPlan &plan, HWND hWndOwner, StandinShownWindow &shown) {
  shown.owner = hWndOwner;
  HWND hDlg = CreateDialogFromPlan(nullptr, plan, hWndOwner, GuardedPartProc, reinterpret_cast<LPARAM>(&part));
  if (!hDlg) {
    SetCommonDialogError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  const BOOL result = RunModalDialog(hDlg, hWndOwner, FALSE) ? TRUE : FALSE;
  shown.result = result;
  RecordShown(shown);
  return result;
}

}  // namespace standin::comdlg

extern "C" {

DWORD WINAPI CommDlgExtendedError(void) { return t_dwLastError; }

}  // extern "C"
