// The modal loop of dialogs, message boxes, property sheets and the common dialogs: the owner
// is disabled, thread timers fire inside it, and keys go through the dialog manager.
#include "user/Dialogs.h"
#include "user/WindowTree.h"

namespace standin::user {

INT_PTR RunModalDialog(HWND hDlg, HWND hWndOwner, INT_PTR unendedResult) {
  const bool disabledOwner = hWndOwner && IsWindowEnabled(hWndOwner);
  if (disabledOwner) EnableWindow(hWndOwner, FALSE);
  INT_PTR result = unendedResult;
  if (!DialogEnded(hDlg, result)) {
    if (!IsWindowVisible(hDlg)) ShowWindow(hDlg, SW_SHOWNORMAL);
    MSG msg;
    while (!DialogEnded(hDlg, result)) {
      if (!GetMessageA(&msg, nullptr, 0, 0)) {
        // Whoever waits in an outer loop sees the quit too.
        PostQuitMessage(static_cast<int>(msg.wParam));
        result = unendedResult;
        break;
      }
      if (!IsWindow(hDlg) || !IsDialogMessageA(hDlg, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
  }
  if (disabledOwner) EnableWindow(hWndOwner, TRUE);
  if (IsWindow(hDlg)) {
    if (hWndOwner && GetActiveWindow() == hDlg) SetActiveWindow(hWndOwner);
    DestroyWindow(hDlg);
  }
  if (hWndOwner && IsWindowVisible(hWndOwner) && !GetActiveWindow()) SetActiveWindow(hWndOwner);
  return result;
}

}  // namespace standin::user
