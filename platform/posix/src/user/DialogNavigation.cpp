// The dialog manager's keyboard: Tab and the arrows move the focus, Enter presses the default
// button, Esc sends IDCANCEL. DS_CONTROL dialogs inside a dialog (property pages) count as part
// of it, so Enter in a page's edit presses the sheet's OK.
#include "user/Dialogs.h"
#include "user/WindowClasses.h"
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

void Collect(HWND hDlg, std::vector<HWND> &out) {
  for (HWND child : ChildrenOf(hDlg)) {
    if (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
      if ((StyleOf(child) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE) Collect(child, out);
    } else {
      out.push_back(child);
    }
  }
}

// The control's own styles decide, so this works before the dialog is shown.
bool CanTakeFocus(HWND hWnd) { return (StyleOf(hWnd) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE; }

bool IsTabStop(HWND hWnd) { return (StyleOf(hWnd) & WS_TABSTOP) && CanTakeFocus(hWnd); }

size_t IndexOf(const std::vector<HWND> &controls, HWND hWnd) {
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i] == hWnd) return i;
  }
  return controls.size();
}

// The group of the control at i: from the nearest WS_GROUP at or before it to the next one.
void GroupBounds(const std::vector<HWND> &controls, size_t i, size_t &first, size_t &end) {
  first = i;
  while (first > 0 && !(StyleOf(controls[first]) & WS_GROUP)) --first;
  end = i + 1;
  while (end < controls.size() && !(StyleOf(controls[end]) & WS_GROUP)) ++end;
}

bool IsAutoRadio(HWND hWnd) {
  return IsSystemClass(hWnd, "Button") && (StyleOf(hWnd) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

void FocusControl(HWND control) {
  SetFocus(control);
  if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
}

bool HandleKey(HWND hDlg, HWND target, WPARAM key) {
  const LRESULT code = target ? SendMessageA(target, WM_GETDLGCODE, key, 0) : 0;
  if (code & DLGC_WANTALLKEYS) return false;
  switch (key) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      HWND next = GetNextDlgTabItem(hDlg, target, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
      if (next) FocusControl(next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return false;
      HWND next = GetNextDlgGroupItem(hDlg, target, key == VK_LEFT || key == VK_UP);
      if (next && next != target) {
        SetFocus(next);
        if (IsAutoRadio(next)) SendMessageA(next, BM_CLICK, 0, 0);
      }
      return true;
    }
    case VK_RETURN:
    case VK_ESCAPE:
      PressDialogKey(hDlg, key);
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace standin::user {

HWND KeyboardDialogOf(HWND hWnd) {
  for (HWND w = hWnd; w; w = (StyleOf(w) & WS_CHILD) ? GetParent(w) : nullptr) {
    if (IsManagedDialog(w) && !(StyleOf(w) & DS_CONTROL)) return w;
    if (!(StyleOf(w) & WS_CHILD)) break;
  }
  return nullptr;
}

// Esc sends IDCANCEL from the Cancel button, even a disabled one, or from no control; Enter
// sends the default button's id unless that button is disabled. The focused button does not
// matter, as measured on the real dialog manager.
void PressDialogKey(HWND hDlg, WPARAM key) {
  if (key == VK_ESCAPE) {
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
    return;
  }
  const LRESULT def = SendMessageA(hDlg, DM_GETDEFID, 0, 0);
  const int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
  HWND button = GetDlgItem(hDlg, id);
  if (button && !IsWindowEnabled(button)) return;
  SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace standin::user

extern "C" {

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  std::vector<HWND> controls;
  Collect(hDlg, controls);
  const size_t n = controls.size();
  if (n == 0) return nullptr;
  size_t start = IndexOf(controls, hCtl);
  if (start == n) start = bPrevious ? 0 : n - 1;
  for (size_t step = 1; step <= n; ++step) {
    const size_t i = bPrevious ? (start + n - step % n) % n : (start + step) % n;
    if (IsTabStop(controls[i])) return controls[i];
  }
  return nullptr;
}

HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  std::vector<HWND> controls;
  Collect(hDlg, controls);
  const size_t i = IndexOf(controls, hCtl);
  if (i == controls.size()) return controls.empty() ? nullptr : controls.front();
  size_t first, end;
  GroupBounds(controls, i, first, end);
  const size_t n = end - first;
  for (size_t step = 1; step < n; ++step) {
    const size_t j = first + (bPrevious ? (i - first + n - step) % n : (i - first + step) % n);
    if (CanTakeFocus(controls[j])) return controls[j];
  }
  return hCtl;
}

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
  if (!lpMsg || !hDlg || (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd))) return FALSE;
  if (lpMsg->message == WM_KEYDOWN && HandleKey(hDlg, lpMsg->hwnd == hDlg ? GetFocus() : lpMsg->hwnd,
                                                lpMsg->wParam)) {
    return TRUE;
  }
  if (lpMsg->message == WM_CHAR && (lpMsg->wParam == VK_RETURN || lpMsg->wParam == VK_ESCAPE ||
                                    lpMsg->wParam == VK_TAB)) {
    HWND target = lpMsg->hwnd;
    if (!(SendMessageA(target, WM_GETDLGCODE, lpMsg->wParam, 0) & (DLGC_WANTALLKEYS | DLGC_WANTCHARS))) {
      return TRUE;
    }
  }
  TranslateMessage(lpMsg);
  DispatchMessageA(lpMsg);
  return TRUE;
}

}  // extern "C"
