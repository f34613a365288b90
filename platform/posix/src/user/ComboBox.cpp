// Drop-down list combo boxes. CB_SETCURSEL past the end fails and keeps the selection, −1
// clears it; the window text is the selected item's. CBN_ notifications come from what the
// user does.
#include "user/ControlState.h"
#include "user/Diagnostics.h"
#include "user/ItemList.h"
#include "user/SystemClasses.h"

using namespace standin::user;

namespace {

// Fixed: CB_SETITEMHEIGHT is accepted without effect. The closed box comes to 13 + 6 = 19 pixels.
constexpr int kItemHeight = 13;
// The selection field: an item and its frame. The height the window was made with is the list's
// when dropped down.
constexpr int kClosedHeight = kItemHeight + 6;
// The 0x3 admits all the combo box types here; WM_CREATE reports those other than CBS_DROPDOWNLIST
// separately.
constexpr DWORD kImplementedStyles = 0x3 | CBS_AUTOHSCROLL | CBS_SORT | CBS_HASSTRINGS | CBS_NOINTEGRALHEIGHT |
                                     CBS_DISABLENOSCROLL | CBS_OEMCONVERT;

struct ComboBoxState {
  CItemList items;
  bool dropped = false;
  bool extendedUi = false;
  int droppedHeight = kClosedHeight;
};

ControlStates<ComboBoxState> &States() {
  static ControlStates<ComboBoxState> states;
  return states;
}

// The path for choices made by key or character. CB_SETCURSEL goes through ListMessage instead and
// so sends no notification. The parent is told after the lock is released, and only when the
// selection really changed.
void UserSelect(HWND hWnd, int nIndex) {
  bool changed;
  {
    TreeLock lock(TreeMutex());
    changed = States().Of(hWnd).items.SelectChanged(nIndex);
  }
  if (changed) {
    NotifyParent(hWnd, CBN_SELCHANGE);
    NotifyParent(hWnd, CBN_SELENDOK);
  }
}

// Maps message numbers to the operations CItemList::Perform carries out. A message listed here
// never reaches the switch in ListMessage.
constexpr ListMessages kSharedMessages = {
    {CB_ADDSTRING, ListOp::Add},         {CB_INSERTSTRING, ListOp::Insert},
    {CB_DELETESTRING, ListOp::Delete},   {CB_RESETCONTENT, ListOp::Reset},
    {CB_GETCOUNT, ListOp::Count},        {CB_GETCURSEL, ListOp::GetSelection},
    {CB_SETCURSEL, ListOp::SetSelection}, {CB_GETLBTEXT, ListOp::GetText},
    {CB_GETLBTEXTLEN, ListOp::GetTextLength}, {CB_GETITEMDATA, ListOp::GetData},
    {CB_SETITEMDATA, ListOp::SetData},   {CB_FINDSTRING, ListOp::Find},
    {CB_FINDSTRINGEXACT, ListOp::FindExact}, {CB_SELECTSTRING, ListOp::SelectString},
};

LRESULT ListMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Held to the end of the function, since s and items refer to the stored state. Messages that
  // notify the parent are therefore handled elsewhere.
  TreeLock lock(TreeMutex());
  ComboBoxState &s = States().Of(hWnd);
  CItemList &items = s.items;
  ListOp op;
  if (FindListOp(kSharedMessages, uMsg, op)) return items.Perform(op, wParam, lParam, (StyleOf(hWnd) & CBS_SORT) != 0);
  // The cast through a signed type keeps a wParam of −1 as −1.
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (uMsg) {
    case CB_GETDROPPEDSTATE:
      return s.dropped;
    case CB_SETEXTENDEDUI:
      s.extendedUi = wParam != 0;
      return CB_OKAY;
    case CB_GETEXTENDEDUI:
      return s.extendedUi;
    case CB_GETITEMHEIGHT:
      return kItemHeight;
    // Accepted but not stored: these answer 0 whatever they are given.
    case CB_SETITEMHEIGHT:
    case CB_SETDROPPEDWIDTH:
    case CB_SETTOPINDEX:
    case CB_LIMITTEXT:
    case CB_GETTOPINDEX:
      return 0;
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
      return CB_ERR;  // a drop-down list has no edit
    case CB_GETDROPPEDCONTROLRECT: {
      if (!lParam) return CB_ERR;
      auto *rect = reinterpret_cast<RECT *>(lParam);
      GetWindowRect(hWnd, rect);
      // Starts from the closed window's rectangle and stretches it downwards. A box created 100
      // high with its top at 40 gives a bottom of 140, though the window itself is only 19 high.
      rect->bottom = rect->top + s.droppedHeight;
      return TRUE;
    }
    case CB_INITSTORAGE:
      // Answers the room asked for without reserving any: 5 items and a request for 10 give 15.
      return items.Count() + index;
    default:
      ReportUnhandledMessage("ComboBox", uMsg);
      return CB_ERR;
  }
}

// Dropping down is only a flag and a notification here. The flag is compared and set under one
// lock, so showing an open list or closing a closed one sends nothing.
void ShowDropDown(HWND hWnd, bool show) {
  bool changed;
  {
    TreeLock lock(TreeMutex());
    bool &dropped = States().Of(hWnd).dropped;
    changed = dropped != show;
    dropped = show;
  }
  if (changed) NotifyParent(hWnd, show ? CBN_DROPDOWN : CBN_CLOSEUP);
}

}  // namespace

namespace standin::user {

LRESULT ComboBoxMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The CB_ messages form one unbroken range. CB_SHOWDROPDOWN is taken out first because it
  // notifies the parent, which must not happen under the lock ListMessage holds.
  if (uMsg >= CB_GETEDITSEL && uMsg <= CB_INITSTORAGE) {
    if (uMsg == CB_SHOWDROPDOWN) {
      ShowDropDown(hWnd, wParam != 0);
      return TRUE;
    }
    return ListMessage(hWnd, uMsg, wParam, lParam);
  }
  switch (uMsg) {
    case WM_CREATE:
      ReportUnhandledStyle("ComboBox", StyleOf(hWnd) & 0xFFFF & ~kImplementedStyles);
      if ((StyleOf(hWnd) & 0x3) != CBS_DROPDOWNLIST) ReportUnhandledStyle("ComboBox", StyleOf(hWnd) & 0x3);
      if (const auto *create = reinterpret_cast<const CREATESTRUCTA *>(lParam)) {
        {
          TreeLock lock(TreeMutex());
          // Never less than the closed box: a created height of 100 is kept, one of 10 becomes 19.
          States().Of(hWnd).droppedHeight = std::max(create->cy, kClosedHeight);
        }
        // As the system's, the window is as high as the closed box.
        SetWindowPos(hWnd, nullptr, 0, 0, create->cx, kClosedHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      std::string text;
      {
        TreeLock lock(TreeMutex());
        const CItemList &items = States().Of(hWnd).items;
        // Copied while locked, so the rest can work on it without the lock. With no selection the
        // text stays empty.
        if (items.Selection() >= 0) text = items.Text(items.Selection());
      }
      if (uMsg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
      if (!lParam || wParam == 0) return 0;
      // wParam counts the terminator: for a 5-byte text and a wParam of 4, n is 3 and the answer
      // is 3. The test for 0 above keeps the subtraction from wrapping.
      const size_t n = std::min(text.size(), static_cast<size_t>(wParam) - 1);
      text.copy(reinterpret_cast<char *>(lParam), n);
      reinterpret_cast<char *>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_SETTEXT: {
      TreeLock lock(TreeMutex());
      CItemList &items = States().Of(hWnd).items;
      // Setting the text stores none: it selects the item found. If none is found the selection
      // stays, and in neither case is the parent notified.
      const int found = items.Find(-1, lParam ? reinterpret_cast<const char *>(lParam) : "", true);
      if (found < 0) return CB_ERR;
      items.Select(found);
      return TRUE;
    }
    case WM_LBUTTONDOWN: {
      SetFocus(hWnd);
      bool dropped;
      {
        TreeLock lock(TreeMutex());
        dropped = States().Of(hWnd).dropped;
      }
      ShowDropDown(hWnd, !dropped);
      return 0;
    }
    case WM_KEYDOWN: {
      int target;
      {
        TreeLock lock(TreeMutex());
        target = States().Of(hWnd).items.KeyTarget(wParam);
      }
      UserSelect(hWnd, target);
      // Comes after the selection, so the parent hears of a changed selection before CBN_CLOSEUP.
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) ShowDropDown(hWnd, false);
      return 0;
    }
    case WM_CHAR: {
      // Each character is searched for by itself, from the current selection on; earlier ones are
      // not gathered into a prefix.
      const char typed[2] = {static_cast<char>(wParam), '\0'};
      int found;
      {
        TreeLock lock(TreeMutex());
        const CItemList &items = States().Of(hWnd).items;
        found = items.Find(items.Selection(), typed, false);
      }
      UserSelect(hWnd, found);
      return 0;
    }
    case WM_GETDLGCODE:
      // Asks the dialog manager to leave arrow keys and characters to this control instead of
      // using them for navigation.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      NotifyParent(hWnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // An open list closes first, so CBN_CLOSEUP reaches the parent before CBN_KILLFOCUS.
      ShowDropDown(hWnd, false);
      NotifyParent(hWnd, CBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
}

}  // namespace standin::user
