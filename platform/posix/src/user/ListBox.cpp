// Single-selection list boxes. A selection out of range fails and keeps the old one; LBN_
// notifications come only from what the user does, and only with LBS_NOTIFY.
#include "user/ControlState.h"
#include "user/Diagnostics.h"
#include "user/ItemList.h"
#include "user/SystemClasses.h"

using namespace standin::user;

namespace {

// Fixed height of a row in pixels, used both to find the clicked item and to answer
// LB_GETITEMRECT, so the two agree.
constexpr int kItemHeight = 13;
// Styles outside this set are reported when the list box is created.
constexpr DWORD kImplementedStyles = LBS_NOTIFY | LBS_SORT | LBS_NOREDRAW | LBS_HASSTRINGS |
                                     LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL | LBS_WANTKEYBOARDINPUT |
                                     LBS_USETABSTOPS;

struct ListBoxState {
  CItemList items;
  int topIndex = 0;
};

// The states are shared by all list boxes, so callers hold TreeMutex while they use what Of
// returns.
ControlStates<ListBoxState> &States() {
  static ControlStates<ListBoxState> states;
  return states;
}

void NotifyUser(HWND hWnd, WORD code) {
  if (StyleOf(hWnd) & LBS_NOTIFY) NotifyParent(hWnd, code);
}

// A selection the user made: moves it and says so when it changed.
void UserSelect(HWND hWnd, int nIndex) {
  bool changed;
  {
    // The lock ends with this block, before the parent is notified, so the parent's handler does
    // not run under it.
    TreeLock lock(TreeMutex());
    changed = States().Of(hWnd).items.SelectChanged(nIndex);
  }
  if (changed) NotifyUser(hWnd, LBN_SELCHANGE);
}

// Exactly as many entries as ListMessages has; a missing one would be zero-filled and match
// message 0 as Add.
constexpr ListMessages kSharedMessages = {
    {LB_ADDSTRING, ListOp::Add},         {LB_INSERTSTRING, ListOp::Insert},
    {LB_DELETESTRING, ListOp::Delete},   {LB_RESETCONTENT, ListOp::Reset},
    {LB_GETCOUNT, ListOp::Count},        {LB_GETCURSEL, ListOp::GetSelection},
    {LB_SETCURSEL, ListOp::SetSelection}, {LB_GETTEXT, ListOp::GetText},
    {LB_GETTEXTLEN, ListOp::GetTextLength}, {LB_GETITEMDATA, ListOp::GetData},
    {LB_SETITEMDATA, ListOp::SetData},   {LB_FINDSTRING, ListOp::Find},
    {LB_FINDSTRINGEXACT, ListOp::FindExact}, {LB_SELECTSTRING, ListOp::SelectString},
};

LRESULT ListMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  TreeLock lock(TreeMutex());
  ListBoxState &s = States().Of(hWnd);
  CItemList &items = s.items;
  ListOp op;
  // Shared messages are done here; the switch below sees only those that list boxes have for
  // themselves.
  if (FindListOp(kSharedMessages, uMsg, op)) return items.Perform(op, wParam, lParam, (StyleOf(hWnd) & LBS_SORT) != 0);
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (uMsg) {
    case LB_GETSEL:
      return items.Has(index) ? items.Selection() == index : LB_ERR;
    case LB_GETTOPINDEX:
      return s.topIndex;
    case LB_SETTOPINDEX:
      // Index 0 is accepted even when the list is empty.
      if (!items.Has(index) && index != 0) return LB_ERR;
      s.topIndex = index;
      return 0;
    case LB_GETCARETINDEX:
      // No caret is stored: the selected item stands for it, and item 0 when nothing is selected.
      return items.Selection() >= 0 ? items.Selection() : 0;
    case LB_SETCARETINDEX:
      return items.Has(index) ? 0 : LB_ERR;
    case LB_GETITEMHEIGHT:
      return kItemHeight;
    case LB_SETITEMHEIGHT:
    case LB_SETHORIZONTALEXTENT:
      return 0;
    case LB_GETITEMRECT: {
      if (!items.Has(index) || !lParam) return LB_ERR;
      RECT client;
      GetClientRect(hWnd, &client);
      // Relative to the first shown row: item 5 with topIndex 2 lies from 39 to 52, and item 0
      // from −26 to −13.
      const int top = (index - s.topIndex) * kItemHeight;
      *reinterpret_cast<RECT *>(lParam) = RECT{0, top, client.right, top + kItemHeight};
      return 0;
    }
    case LB_INITSTORAGE:
      // Reserves nothing and answers the present count plus the number of items asked for.
      return items.Count() + index;
    case LB_GETSELCOUNT:
    case LB_GETSELITEMS:
    case LB_SETSEL:
      ReportUnhandledMessage("ListBox", uMsg);
      return LB_ERR;
    default:
      ReportUnhandledMessage("ListBox", uMsg);
      return LB_ERR;
  }
}

}  // namespace

namespace standin::user {

LRESULT ListBoxMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The whole range is taken here, so an unknown number within it is reported and fails instead of
  // reaching DefWindowProcA.
  if (uMsg >= LB_ADDSTRING && uMsg <= LB_INITSTORAGE + 1) return ListMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_CREATE:
      // The low 16 bits hold the control's own styles; the general WS_ bits above them are not
      // checked.
      ReportUnhandledStyle("ListBox", StyleOf(hWnd) & 0xFFFF & ~kImplementedStyles);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(hWnd);
      int top;
      {
        TreeLock lock(TreeMutex());
        top = States().Of(hWnd).topIndex;
      }
      // A click at y = 30 with topIndex 4 gives 4 + 30 / 13 = 6. A row below the last item is
      // refused by SelectChanged, so nothing moves.
      UserSelect(hWnd, top + GET_Y_LPARAM(lParam) / kItemHeight);
      // Comes after UserSelect, so a parent hears of a changed selection before the double click.
      if (uMsg == WM_LBUTTONDBLCLK) NotifyUser(hWnd, LBN_DBLCLK);
      return 0;
    }
    case WM_KEYDOWN: {
      int target;
      {
        TreeLock lock(TreeMutex());
        target = States().Of(hWnd).items.KeyTarget(wParam);
      }
      // Keys that do not move the selection give −1, which UserSelect ignores without a
      // notification.
      UserSelect(hWnd, target);
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      NotifyUser(hWnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyUser(hWnd, LBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
}

}  // namespace standin::user
