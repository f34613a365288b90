// Push buttons, check boxes, radio buttons and group boxes.
#include "user/ControlState.h"
#include "user/WindowClasses.h"
#include "user/Diagnostics.h"
#include "user/SystemClasses.h"

using namespace standin::user;

namespace {

// Pushed is armed by a mouse press or BM_SETSTATE and used up by the next mouse release; focused
// follows the two focus messages.
struct ButtonState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
};

// One object serves the whole process and must stay in place, because its constructor registers a
// callback that holds its address. Hold TreeLock for as long as the reference Of() returns is in
// use.
ControlStates<ButtonState> &States() {
  static ControlStates<ButtonState> states;
  return states;
}

// BS_TYPEMASK lets every button type through this mask, so WM_CREATE reports the types it does not
// implement in a test of their own.
constexpr DWORD kImplementedStyles = BS_TYPEMASK | BS_LEFTTEXT | BS_LEFT | BS_RIGHT | BS_CENTER | BS_TOP |
                                     BS_BOTTOM | BS_VCENTER | BS_MULTILINE | BS_NOTIFY | BS_FLAT | BS_PUSHLIKE;

DWORD TypeOf(HWND hWnd) { return StyleOf(hWnd) & BS_TYPEMASK; }

bool IsCheckType(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool IsRadioType(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

UINT GetCheck(HWND hWnd) {
  TreeLock lock(TreeMutex());
  return States().Of(hWnd).check;
}

// Two-state buttons read any nonzero check back as checked.
void SetCheck(HWND hWnd, WPARAM value) {
  const DWORD type = TypeOf(hWnd);
  // Push buttons and group boxes have no check, so setting one on them changes nothing.
  if (!IsCheckType(type) && !IsRadioType(type)) return;
  UINT check = value ? BST_CHECKED : BST_UNCHECKED;
  // A value of 2 makes a three-state button indeterminate, but a BS_CHECKBOX given 2 ends up as
  // checked.
  if ((type == BS_3STATE || type == BS_AUTO3STATE) && (value & 3) == BST_INDETERMINATE) check = BST_INDETERMINATE;
  {
    TreeLock lock(TreeMutex());
    States().Of(hWnd).check = check;
  }
  // A radio group is reached by Tab at its checked button.
  if (IsRadioType(type)) {
    const DWORD style = StyleOf(hWnd);
    SetWindowLongPtrA(hWnd, GWL_STYLE, check ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
}

// Checks an automatic radio button and clears the other ones of its group.
void CheckInGroup(HWND hWnd) {
  // A group runs from the nearest WS_GROUP sibling at or before the button up to the next one
  // after it. With A (WS_GROUP), B, C, D (WS_GROUP) and a click on C, i is 2, first goes back to 0
  // and end stops at 3: A and B are cleared, D is left alone.
  HWND parent = GetParent(hWnd);
  std::vector<HWND> siblings = ChildrenOf(parent);
  size_t i = 0;
  while (i < siblings.size() && siblings[i] != hWnd) ++i;
  if (i == siblings.size()) return;
  size_t first = i;
  while (first > 0 && !(StyleOf(siblings[first]) & WS_GROUP)) --first;
  // Starts one past the button, so that its own WS_GROUP does not end the group at once.
  size_t end = i + 1;
  while (end < siblings.size() && !(StyleOf(siblings[end]) & WS_GROUP)) ++end;
  for (size_t j = first; j < end; ++j) {
    // Other controls may sit between the radio buttons, and BS_RADIOBUTTON ones are left for the
    // program to manage.
    if (siblings[j] != hWnd && IsSystemClass(siblings[j], "Button") && TypeOf(siblings[j]) == BS_AUTORADIOBUTTON) {
      SetCheck(siblings[j], BST_UNCHECKED);
    }
  }
  SetCheck(hWnd, BST_CHECKED);
}

// The check changes before BN_CLICKED goes out, so a parent that asks for it in its handler reads
// the new one.
void Click(HWND hWnd) {
  const DWORD type = TypeOf(hWnd);
  switch (type) {
    case BS_AUTOCHECKBOX:
      SetCheck(hWnd, GetCheck(hWnd) ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      // Goes round 0, 1, 2 and back: from indeterminate, (2 + 1) % 3 is 0, unchecked.
      SetCheck(hWnd, (GetCheck(hWnd) + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      CheckInGroup(hWnd);
      break;
    case BS_GROUPBOX:
      return;
    // Push buttons and the non-automatic check and radio types only notify; changing the check is
    // up to the parent.
    default:
      break;
  }
  NotifyParent(hWnd, BN_CLICKED);
}

LRESULT DialogCode(HWND hWnd) {
  const DWORD type = TypeOf(hWnd);
  if (type == BS_GROUPBOX) return DLGC_STATIC;
  if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (IsRadioType(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  return DLGC_BUTTON;
}

}  // namespace

namespace standin::user {

LRESULT ButtonMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CREATE:
      if (TypeOf(hWnd) == BS_OWNERDRAW || TypeOf(hWnd) == BS_USERBUTTON || TypeOf(hWnd) == BS_PUSHBOX) {
        ReportUnhandledStyle("Button", TypeOf(hWnd));
      }
      // The low word holds the button's own style bits; the high word holds the WS_ ones, which
      // are no concern of this class.
      ReportUnhandledStyle("Button", StyleOf(hWnd) & 0xFFFF & ~kImplementedStyles);
      return 0;
    case BM_GETCHECK:
      return GetCheck(hWnd);
    case BM_SETCHECK:
      SetCheck(hWnd, wParam);
      return 0;
    case BM_GETSTATE: {
      TreeLock lock(TreeMutex());
      const ButtonState &s = States().Of(hWnd);
      // The check takes the low bits and the flags have bits of their own: checked with focus
      // reads as 1 | 8 = 9.
      return s.check | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
    }
    case BM_SETSTATE: {
      TreeLock lock(TreeMutex());
      States().Of(hWnd).pushed = wParam != 0;
      return 0;
    }
    case BM_SETSTYLE: {
      const DWORD style = StyleOf(hWnd);
      // Only the low word is replaced, so WS_ bits such as WS_TABSTOP and WS_GROUP survive a
      // change of type.
      SetWindowLongPtrA(hWnd, GWL_STYLE, (style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF));
      return 0;
    }
    // A click as the mouse makes it: the button takes the focus if it can, then acts, even
    // when disabled, as the real control does.
    case BM_CLICK:
      SetFocus(hWnd);
      Click(hWnd);
      return 0;
    case WM_LBUTTONDOWN: {
      // Moving the focus sends messages to this and other windows, so it comes before the lock is
      // taken.
      SetFocus(hWnd);
      TreeLock lock(TreeMutex());
      States().Of(hWnd).pushed = true;
      return 0;
    }
    case WM_LBUTTONUP: {
      bool pushed;
      {
        TreeLock lock(TreeMutex());
        // Read and cleared under one lock, so one press gives at most one click, and a release
        // without a press gives none. The lock ends before Click, which calls into the parent.
        pushed = States().Of(hWnd).pushed;
        States().Of(hWnd).pushed = false;
      }
      if (pushed) Click(hWnd);
      return 0;
    }
    case WM_KEYUP:
      // The space bar acts on release and does not go through the pushed flag.
      if (wParam == VK_SPACE) Click(hWnd);
      return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
      return 0;
    case WM_GETDLGCODE:
      return DialogCode(hWnd);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      {
        TreeLock lock(TreeMutex());
        States().Of(hWnd).focused = uMsg == WM_SETFOCUS;
      }
      if (StyleOf(hWnd) & BS_NOTIFY) NotifyParent(hWnd, uMsg == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
      return 0;
    }
    case WM_NCHITTEST:
      // HTTRANSPARENT passes the mouse on to the windows beneath, so a group box does not block
      // the controls it frames.
      return TypeOf(hWnd) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case BM_GETIMAGE:
    case BM_SETIMAGE:
      ReportUnhandledMessage("Button", uMsg);
      return 0;
    default:
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
}

}  // namespace standin::user
