// What the dialog manager keeps for each dialog window besides its DWLP_ slots.
#pragma once
#include <windows.h>

namespace standin::user {

struct DialogState {
  bool ended = false;
  INT_PTR result = 0;
  HFONT font = nullptr;
  bool ownsFont = false;
  int baseX = 6;
  int baseY = 13;
  UINT defaultId = 0;  // set by DM_SETDEFID; 0: the template's default push button
  HWND savedFocus = nullptr;
};

// The dialog procedure the next #32770 window created on this thread gets at WM_NCCREATE.
class PendingDialogProc {
 public:
  explicit PendingDialogProc(DLGPROC proc);
  ~PendingDialogProc();
  PendingDialogProc(const PendingDialogProc &) = delete;
  PendingDialogProc &operator=(const PendingDialogProc &) = delete;

 private:
  DLGPROC m_previous;
};

// Applies fn to the state of a live dialog window; false when hDlg is none.
template <typename F>
bool WithDialogState(HWND hDlg, F &&fn);

DialogState *FindDialogState(HWND hDlg);  // under TreeLock only

}  // namespace standin::user

#include "user/WindowTree.h"

template <typename F>
bool standin::user::WithDialogState(HWND hDlg, F &&fn) {
  TreeLock lock(TreeMutex());
  DialogState *state = FindDialogState(hDlg);
  if (!state) return false;
  fn(*state);
  return true;
}
