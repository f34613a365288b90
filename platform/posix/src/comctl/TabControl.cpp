// The tab control: a row of tabs with texts and item data. A click or an arrow key asks the
// parent with TCN_SELCHANGING (nonzero keeps the tab), then says TCN_SELCHANGE; TCM_SETCURSEL
// changes the tab without a word, as the real control does.
#include <string>
#include <vector>

#include "user/ControlState.h"
#include "user/Diagnostics.h"
#include "user/Guard.h"
#include "user/WindowClasses.h"
#include <commctrl.h>

using namespace standin::user;

namespace {

constexpr int kTabHeight = 20;
constexpr int kTabPadding = 12;
constexpr int kCharWidth = 6;

struct Tab {
  std::string text;
  LPARAM data = 0;
};

// The selection is an index into tabs, or -1 for none, so each insert or delete has to adjust it
// too.
struct TabState {
  std::vector<Tab> tabs;
  int selection = -1;
};

ControlStates<TabState> &States() {
  static ControlStates<TabState> states;
  return states;
}

// Tabs are laid end to end from x = 2, with widths estimated from the text's byte count, not
// measured. "General" has 7 characters, so it is 12 + 6 * 7 = 54 wide and spans 2 to 56; the next
// tab starts at 56. The index must be valid.
RECT TabRect(const std::vector<Tab> &tabs, int i) {
  int left = 2;
  for (int j = 0; j < i; ++j) left += kTabPadding + kCharWidth * static_cast<int>(tabs[static_cast<size_t>(j)].text.size());
  const int width = kTabPadding + kCharWidth * static_cast<int>(tabs[static_cast<size_t>(i)].text.size());
  return RECT{left, 2, left + width, kTabHeight};
}

// Sends synchronously, so the header can live on the stack; the result is the parent's answer.
LRESULT Notify(HWND hWnd, UINT code) {
  NMHDR hdr{hWnd, static_cast<UINT_PTR>(GetDlgCtrlID(hWnd)), code};
  return SendMessageA(GetParent(hWnd), WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// Each lock scope closes before the parent is notified, so its handler runs without this function
// holding the tree lock. The selection is stored between the two notifications: a handler of
// TCN_SELCHANGE that asks TCM_GETCURSEL gets the new tab.
void UserSelect(HWND hWnd, int i) {
  {
    TreeLock lock(TreeMutex());
    TabState &s = States().Of(hWnd);
    // A missed click (-1), a step past either end and the current tab stop here, with no
    // notification.
    if (i < 0 || i >= static_cast<int>(s.tabs.size()) || i == s.selection) return;
  }
  if (Notify(hWnd, TCN_SELCHANGING)) return;
  {
    TreeLock lock(TreeMutex());
    States().Of(hWnd).selection = i;
  }
  Notify(hWnd, TCN_SELCHANGE);
}

void CopyItem(const Tab &tab, TCITEMA &item) {
  if ((item.mask & TCIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    // One place is kept for the terminator: with cchTextMax 4, "Apply" is copied as "App".
    const size_t n = std::min(tab.text.size(), static_cast<size_t>(item.cchTextMax) - 1);
    tab.text.copy(item.pszText, n);
    item.pszText[n] = '\0';
  }
  if (item.mask & TCIF_PARAM) item.lParam = tab.data;
}

// Fields whose mask bit is clear keep their value, so TCM_SETITEMA can change the text or the data
// alone.
void StoreItem(const TCITEMA &item, Tab &tab) {
  if ((item.mask & TCIF_TEXT) && item.pszText) tab.text = item.pszText;
  if (item.mask & TCIF_PARAM) tab.data = item.lParam;
}

LRESULT TabMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  TreeLock lock(TreeMutex());
  TabState &s = States().Of(hWnd);
  const int count = static_cast<int>(s.tabs.size());
  const int i = static_cast<int>(static_cast<INT_PTR>(wParam));
  auto *item = reinterpret_cast<TCITEMA *>(lParam);
  switch (uMsg) {
    case TCM_GETITEMCOUNT:
      return count;
    case TCM_INSERTITEMA: {
      if (!item || i < 0) return -1;
      const int at = std::min(i, count);
      Tab tab;
      StoreItem(*item, tab);
      s.tabs.insert(s.tabs.begin() + at, tab);
      // An insert at or before the selected tab moves the index up, so the same tab stays
      // selected; the first tab inserted becomes the selection.
      if (s.selection >= at) ++s.selection;
      if (s.selection < 0) s.selection = 0;
      return at;
    }
    case TCM_GETITEMA:
      if (!item || i < 0 || i >= count) return FALSE;
      CopyItem(s.tabs[static_cast<size_t>(i)], *item);
      return TRUE;
    case TCM_SETITEMA:
      if (!item || i < 0 || i >= count) return FALSE;
      StoreItem(*item, s.tabs[static_cast<size_t>(i)]);
      return TRUE;
    case TCM_DELETEITEM:
      if (i < 0 || i >= count) return FALSE;
      s.tabs.erase(s.tabs.begin() + i);
      // Deleting the selected tab selects the first one left, or none; deleting an earlier one
      // shifts the index, so 2 becomes 1.
      if (s.selection == i) s.selection = s.tabs.empty() ? -1 : 0;
      else if (s.selection > i) --s.selection;
      return TRUE;
    case TCM_DELETEALLITEMS:
      s.tabs.clear();
      s.selection = -1;
      return TRUE;
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
      return s.selection;
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
      if (i < 0 || i >= count) return -1;
      const int previous = s.selection;
      s.selection = i;
      return uMsg == TCM_SETCURSEL ? previous : 0;
    }
    case TCM_GETITEMRECT:
      if (i < 0 || i >= count || !lParam) return FALSE;
      *reinterpret_cast<RECT *>(lParam) = TabRect(s.tabs, i);
      return TRUE;
    case TCM_ADJUSTRECT: {
      auto *rect = reinterpret_cast<RECT *>(lParam);
      if (!rect) return 0;
      // With FALSE, a window of 0,0,200,100 gives the display area 4,24,196,96; TRUE applies the
      // same margins outwards.
      const int sign = wParam ? -1 : 1;  // TRUE: from display area to window
      rect->left += sign * 4;
      rect->right -= sign * 4;
      rect->top += sign * (kTabHeight + 4);
      rect->bottom -= sign * 4;
      return 0;
    }
    default:
      ReportUnhandledMessage("SysTabControl32", uMsg);
      return 0;
  }
}

int HitTest(HWND hWnd, POINT pt) {
  TreeLock lock(TreeMutex());
  const TabState &s = States().Of(hWnd);
  for (int i = 0; i < static_cast<int>(s.tabs.size()); ++i) {
    RECT r = TabRect(s.tabs, i);
    // Right and bottom edges are exclusive, so a point on the border of two tabs belongs to the
    // right one.
    if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) return i;
  }
  return -1;
}

LRESULT TabControlMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg >= TCM_FIRST && uMsg < TCM_FIRST + 0x40) {
    if (uMsg == TCM_HITTEST) {
      struct HitTestInfo {
        POINT pt;
        UINT flags;
      };
      auto *info = reinterpret_cast<HitTestInfo *>(lParam);
      return info ? HitTest(hWnd, info->pt) : -1;
    }
    return TabMessage(hWnd, uMsg, wParam, lParam);
  }
  switch (uMsg) {
    case WM_LBUTTONDOWN: {
      const int i = HitTest(hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      // Focus is taken before the notifications go out, because the property sheet leaves it on
      // the tabs only if they already have it when the new page is shown.
      if (!(StyleOf(hWnd) & TCS_FOCUSNEVER)) SetFocus(hWnd);
      UserSelect(hWnd, i);
      return 0;
    }
    case WM_KEYDOWN: {
      int selection;
      {
        TreeLock lock(TreeMutex());
        selection = States().Of(hWnd).selection;
      }
      // There is no wrap-around: UserSelect ignores an index past either end.
      if (wParam == VK_RIGHT) UserSelect(hWnd, selection + 1);
      if (wParam == VK_LEFT) UserSelect(hWnd, selection - 1);
      return 0;
    }
    case WM_GETDLGCODE:
      // Asking for the arrows keeps the dialog's keyboard navigation from using them to move
      // between controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
}

// The class is there once the library is loaded, as the system's common controls register theirs.
[[maybe_unused]] const bool g_bRegistered = (AddSystemClass(WC_TABCONTROLA, GuardedProc<TabControlMessage>), true);

}  // namespace
