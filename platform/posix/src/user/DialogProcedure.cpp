// The default dialog procedure: calls the dialog's own procedure first and does the rest of
// what a dialog needs (the result slot, Esc and the close box as IDCANCEL, the default button,
// keeping the focus across activation).
#include <map>

#include "user/Dialogs.h"
#include "user/DialogState.h"
#include "user/Diagnostics.h"
#include "user/Guard.h"
#include "user/WindowClasses.h"

using namespace standin::user;

namespace {

// Set by PendingDialogProc and taken up by DefDlgProcA at WM_NCCREATE; being per thread, dialogs
// created at once on two threads cannot pick up each other's procedure.
thread_local DLGPROC t_pendingProc = nullptr;

// Callers hold TreeMutex for as long as they use the map or a pointer into it, since WM_NCDESTROY
// erases entries.
std::map<HWND, DialogState> &States() {
  static std::map<HWND, DialogState> states;
  return states;
}

// Read from the window slot for each message, so a program that replaces DWLP_DLGPROC has its new
// procedure called from the next message on.
DLGPROC ProcOf(HWND hDlg) {
  return reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hDlg, DWLP_DLGPROC));
}

// Messages whose answer a dialog procedure returns itself rather than through DWLP_MSGRESULT.
bool AnswersDirectly(UINT uMsg) {
  // For example, the brush a procedure returns for WM_CTLCOLORSTATIC is itself the answer, so
  // DWLP_MSGRESULT must not take its place.
  if (uMsg >= WM_CTLCOLORMSGBOX && uMsg <= WM_CTLCOLORSTATIC) return true;
  switch (uMsg) {
    case WM_INITDIALOG:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

bool IsButton(HWND hWnd) { return IsSystemClass(hWnd, "Button"); }

DWORD ButtonType(HWND hWnd) { return StyleOf(hWnd) & BS_TYPEMASK; }

// The dialog's controls, DS_CONTROL dialogs inside it included, in tab order.
void CollectControls(HWND hDlg, std::vector<HWND> &out) {
  for (HWND child : ChildrenOf(hDlg)) {
    // A container is listed as well as its children, and hidden or disabled ones are entered too,
    // so the default button is found even on a page that is not showing.
    out.push_back(child);
    if (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) CollectControls(child, out);
  }
}

// An id stored by DM_SETDEFID wins over the button styles. If no button has that id the result is
// null, without falling back to a BS_DEFPUSHBUTTON one. The id is copied out because the tree lock
// is held only while the callback runs.
HWND DefaultButton(HWND hDlg) {
  UINT id = 0;
  WithDialogState(hDlg, [&](DialogState &s) { id = s.defaultId; });
  std::vector<HWND> controls;
  CollectControls(hDlg, controls);
  for (HWND control : controls) {
    if (!IsButton(control)) continue;
    if (id ? static_cast<UINT>(GetDlgCtrlID(control)) == id : ButtonType(control) == BS_DEFPUSHBUTTON) {
      return control;
    }
  }
  return nullptr;
}

LRESULT DefaultDialogMessage(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CLOSE:
      // The close box asks as Esc does; the dialog's own procedure decides to end.
      PressDialogKey(hDlg, VK_ESCAPE);
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so they are masked off before
      // comparing. Going through WM_CLOSE lets the dialog's own procedure see the request first.
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        SendMessageA(hDlg, WM_CLOSE, 0, 0);
        return 0;
      }
      return DefWindowProcA(hDlg, uMsg, wParam, lParam);
    case DM_GETDEFID: {
      HWND button = DefaultButton(hDlg);
      UINT id = 0;
      WithDialogState(hDlg, [&](DialogState &s) { id = s.defaultId; });
      // A zero answer has no DC_HASDEFID in its high word, and PressDialogKey then falls back to
      // IDOK. A stored id without a matching button is still reported.
      if (!button && !id) return 0;
      return MAKELRESULT(button ? GetDlgCtrlID(button) : id, DC_HASDEFID);
    }
    case DM_SETDEFID: {
      // The old default must be looked up before the id changes, because DefaultButton goes by
      // that id. With button 1 as default, DM_SETDEFID 2 gives old = 1 and now = 2: button 1 gets
      // the plain style and button 2 the default one. Buttons of other types keep their style.
      HWND old = DefaultButton(hDlg);
      WithDialogState(hDlg, [&](DialogState &s) { s.defaultId = static_cast<UINT>(wParam); });
      HWND now = DefaultButton(hDlg);
      if (old && old != now && ButtonType(old) == BS_DEFPUSHBUTTON) {
        SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      }
      if (now && ButtonType(now) == BS_PUSHBUTTON) SendMessageA(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      return TRUE;
    }
    case DM_REPOSITION:
      return 0;
    case WM_NEXTDLGCTL: {
      // With lParam nonzero, wParam is the control to focus; with lParam zero, it is the
      // direction, nonzero meaning backwards from the current focus.
      HWND target = lParam ? reinterpret_cast<HWND>(wParam)
                           : GetNextDlgTabItem(hDlg, GetFocus(), wParam ? TRUE : FALSE);
      if (target) {
        SetFocus(target);
        if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(target, EM_SETSEL, 0, -1);
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // A focus that already lies outside the dialog is not recorded, so the last control
        // remembered stays.
        if (IsChild(hDlg, focus)) WithDialogState(hDlg, [&](DialogState &s) { s.savedFocus = focus; });
      } else if (!IsChild(hDlg, GetFocus())) {
        // Back to the control that had the focus, or else to the first tab stop.
        HWND saved = nullptr;
        WithDialogState(hDlg, [&](DialogState &s) { saved = s.savedFocus; });
        // The remembered control may have been destroyed or disabled while the dialog was
        // inactive. A null start counts as the last control, so the forward search begins at the
        // first one.
        if (!saved || !IsChild(hDlg, saved) || !IsWindowEnabled(saved)) saved = GetNextDlgTabItem(hDlg, nullptr, FALSE);
        if (saved) SetFocus(saved);
      }
      return 0;
    case WM_SETFOCUS: {
      // The dialog window does not keep the focus while it has a tab stop to pass it to.
      HWND first = GetNextDlgTabItem(hDlg, nullptr, FALSE);
      if (first) SetFocus(first);
      return 0;
    }
    case WM_SHOWWINDOW:
    case WM_SETFONT:
    case WM_GETFONT:
      if (uMsg == WM_GETFONT) {
        HFONT font = nullptr;
        WithDialogState(hDlg, [&](DialogState &s) { font = s.font; });
        return reinterpret_cast<LRESULT>(font);
      }
      return DefWindowProcA(hDlg, uMsg, wParam, lParam);
    case WM_GETDLGCODE:
      return 0;
    case WM_INITDIALOG:
    case WM_COMMAND:
    case WM_NOTIFY:
      return 0;
    case WM_NCDESTROY: {
      HFONT font = nullptr;
      bool owns = false;
      {
        // The font is taken out with the entry under the lock and deleted only after the lock is
        // released. Once the entry is gone, IsManagedDialog is false and DialogEnded reports true.
        TreeLock lock(TreeMutex());
        auto it = States().find(hDlg);
        if (it != States().end()) {
          font = it->second.font;
          owns = it->second.ownsFont;
          States().erase(it);
        }
      }
      if (owns && font) DeleteObject(font);
      return 0;
    }
    default:
      return DefWindowProcA(hDlg, uMsg, wParam, lParam);
  }
}

}  // namespace

namespace standin::user {

// The previous value is saved so that scopes can nest: with A pending, an inner scope sets B, the
// inner window takes B and clears the slot, and the inner destructor puts A back for the outer
// window.
PendingDialogProc::PendingDialogProc(DLGPROC proc) : m_previous(t_pendingProc) { t_pendingProc = proc; }
PendingDialogProc::~PendingDialogProc() { t_pendingProc = m_previous; }

// The pointer is good only while the caller holds the tree lock; WithDialogState wraps lookup and
// use in one lock.
DialogState *FindDialogState(HWND hDlg) {
  auto it = States().find(hDlg);
  return it == States().end() ? nullptr : &it->second;
}

// When the window's state no longer exists, result is left as the caller set it, so a caller
// should give it a value beforehand.
bool DialogEnded(HWND hDlg, INT_PTR &result) {
  bool ended = false;
  if (!WithDialogState(hDlg, [&](DialogState &s) {
        ended = s.ended;
        result = s.result;
      })) {
    return true;  // a dialog that is gone has ended
  }
  return ended;
}

bool IsManagedDialog(HWND hWnd) {
  TreeLock lock(TreeMutex());
  return FindDialogState(hWnd) != nullptr;
}

// Falls back to 6 by 13 when hDlg has no state, so both outputs are set in either case.
void DialogBaseUnits(HWND hDlg, int &cx, int &cy) {
  cx = 6;
  cy = 13;
  WithDialogState(hDlg, [&](DialogState &s) {
    cx = s.baseX;
    cy = s.baseY;
  });
}

}  // namespace standin::user

extern "C" {

// State and procedure are attached at WM_NCCREATE; every later message goes to the dialog
// procedure first and to DefaultDialogMessage if that one answers zero.
LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (Msg == WM_NCCREATE) {
    {
      TreeLock lock(TreeMutex());
      States()[hDlg] = DialogState();
    }
    SetWindowLongPtrA(hDlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(t_pendingProc));
    // Cleared at once so that another dialog created within the same PendingDialogProc scope, such
    // as a child, does not inherit this procedure.
    t_pendingProc = nullptr;
    // The dialog procedure does not see WM_NCCREATE, as it does not on the real platform.
    return DefWindowProcA(hDlg, Msg, wParam, lParam);
  }
  DLGPROC proc = ProcOf(hDlg);
  if (proc) {
    INT_PTR answer = proc(hDlg, Msg, wParam, lParam);
    // WM_NCDESTROY goes on to the default part even if the procedure claims it, because the state
    // and an owned font are released there.
    if (answer && Msg != WM_NCDESTROY) {
      return AnswersDirectly(Msg) ? answer : GetWindowLongPtrA(hDlg, DWLP_MSGRESULT);
    }
    // The procedure may have destroyed its own window, which leaves nothing for the default
    // handling to act on.
    if (!IsWindow(hDlg)) return 0;
  }
  return Guarded([&] { return DefaultDialogMessage(hDlg, Msg, wParam, lParam); });
}

// Only records the result and hides the window; it does not destroy it. That makes it usable from
// inside the dialog's own procedure, WM_INITDIALOG included. A second call replaces the first
// result.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  if (!WithDialogState(hDlg, [&](DialogState &s) {
        s.ended = true;
        s.result = nResult;
      })) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  ShowWindow(hDlg, SW_HIDE);
  return TRUE;
}

BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
  if (!lpRect || !IsManagedDialog(hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  int cx, cy;
  DialogBaseUnits(hDlg, cx, cy);
  // MulDiv rounds to the nearest pixel. With base units 6 and 13, x = 50 becomes 50 * 6 / 4 = 75
  // and y = 14 becomes 22.75, rounded to 23.
  lpRect->left = MulDiv(lpRect->left, cx, 4);
  lpRect->right = MulDiv(lpRect->right, cx, 4);
  lpRect->top = MulDiv(lpRect->top, cy, 8);
  lpRect->bottom = MulDiv(lpRect->bottom, cy, 8);
  return TRUE;
}

// The system font's units: 8 × 16 pixels.
LONG WINAPI GetDialogBaseUnits(void) { return MAKELONG(8, 16); }

}  // extern "C"
