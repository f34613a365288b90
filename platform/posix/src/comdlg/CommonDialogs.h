// What the colour, font and file dialogs share: their error code, their hook, and the dialog
// procedure that runs them around a part of their own.
#pragma once
#include <standin/standin.h>

#include "user/Dialogs.h"

namespace standin::comdlg {

// The code CommDlgExtendedError reports for the calling thread's last common dialog.
void SetCommonDialogError(DWORD code);

using CommonDialogHook = UINT_PTR(CALLBACK *)(HWND, UINT, WPARAM, LPARAM);

// The part of one kind of common dialog: what it shows first, what OK and its own buttons do.
class CCommonDialogPart {
 public:
  static constexpr int kStay = -1;

  CCommonDialogPart(CommonDialogHook pfnHook, void *pCallerRecord)
      : m_pfnHook(pfnHook), m_pCallerRecord(pCallerRecord) {}
  virtual ~CCommonDialogPart() = default;

  virtual void OnInitDialog(HWND hDlg) = 0;
  // OK pressed: kStay keeps the dialog open; TRUE or FALSE ends it with that result.
  virtual int OnOK(HWND hDlg) = 0;
  virtual bool OnCommand(HWND, WORD) { return false; }

  CommonDialogHook m_pfnHook;  // null without the caller's ENABLEHOOK flag
  void *m_pCallerRecord;       // what the hook gets with WM_INITDIALOG
};

// Creates the dialog from plan, runs it modally, and records it in shown with its result.
// TRUE after OK.
BOOL RunCommonDialog(CCommonDialogPart &part, user::DialogPlan &plan, HWND hWndOwner, StandinShownWindow &shown);

inline constexpr WORD kHelpButtonId = 0x040E;

}  // namespace standin::comdlg
