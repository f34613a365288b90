/*
 * Finds the dialog that is up on the calling thread and answers questions about its controls. The
 * window found by enumeration is the root that the control search and the enabled test work from.
 * Class names decide what kind of window or control is at hand, and for combo and list boxes they
 * select the set of messages that item queries then use.
 */
#include "WindowQueries.h"

#include <vector>

namespace {

struct Search {
  HWND hFound = nullptr;
  bool bAnyHidden = false;
};

// Enumeration callback: TRUE goes on, FALSE stops at the first match. Disabled dialogs are passed
// over because a modal dialog disables its owner, which leaves the inner one as the window that is
// up.
BOOL CALLBACK ConsiderTopLevel(HWND hWnd, LPARAM lParam) {
  auto *pSearch = reinterpret_cast<Search *>(lParam);
  if (!IsClass(hWnd, "#32770") || !IsWindowEnabled(hWnd)) return TRUE;
  if (!IsWindowVisible(hWnd)) {
    pSearch->bAnyHidden = true;
    return TRUE;
  }
  pSearch->hFound = hWnd;
  return FALSE;
}

}  // namespace

bool IsClass(HWND hWnd, const char *pszClass) {
  char szClass[64] = "";
  if (GetClassNameA(hWnd, szClass, sizeof szClass) <= 0) return false;
  // Class names are ASCII.
  auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
  size_t i = 0;
  for (; szClass[i] && pszClass[i]; ++i)
    if (lower(szClass[i]) != lower(pszClass[i])) return false;
  // Equal only if both names ended together; "Static" against "Statics" stops at the terminator
  // and differs here.
  return szClass[i] == pszClass[i];
}

std::string TextOf(HWND hWnd) {
  int nLength = GetWindowTextLengthA(hWnd);
  if (nLength <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(nLength) + 1);
  int nCopied = GetWindowTextA(hWnd, buffer.data(), nLength + 1);
  // The count is checked against the buffer, so a failed or odd answer gives an empty string.
  return std::string(buffer.data(), nCopied > 0 && nCopied <= nLength ? static_cast<size_t>(nCopied) : 0);
}

HWND FindWindowThatIsUp(bool &bAnyHidden) {
  Search search;
  EnumThreadWindows(GetCurrentThreadId(), ConsiderTopLevel, reinterpret_cast<LPARAM>(&search));
  bAnyHidden = search.bAnyHidden;
  return search.hFound;
}

// Nearest first: a dialog's own button before a same-numbered control deeper inside a child.
HWND FindVisibleControl(HWND hTop, int nId) {
  // Searches level by level: all children of one level are compared before any grandchild.
  std::vector<HWND> level{hTop};
  while (!level.empty()) {
    std::vector<HWND> next;
    for (HWND hParent : level) {
      for (HWND hChild = GetWindow(hParent, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        // A hidden window is not queued either, so nothing beneath it is searched.
        if (!IsWindowVisible(hChild)) continue;
        if ((GetDlgCtrlID(hChild) & 0xFFFF) == nId) return hChild;
        next.push_back(hChild);
      }
    }
    level.swap(next);
  }
  return nullptr;
}

// Climbs from the control and includes hTop itself in the test. If the parents run out before hTop
// is met, the answer is true as long as none was disabled.
bool IsEnabledUpTo(HWND hControl, HWND hTop) {
  for (HWND hWnd = hControl; hWnd; hWnd = GetParent(hWnd)) {
    if (!IsWindowEnabled(hWnd)) return false;
    if (hWnd == hTop) return true;
  }
  return true;
}

bool IsSheet(HWND hTop) {
  HWND hTab = GetDlgItem(hTop, kSheetTabId);
  return hTab && IsClass(hTab, "SysTabControl32");
}

// A dialog's statics without an id have 0xFFFF too: a message box is also nothing but statics
// and push buttons.
bool IsMessageBox(HWND hTop) {
  HWND hText = GetDlgItem(hTop, kMessageTextId);
  if (!hText || !IsClass(hText, "Static")) return false;
  for (HWND hChild = GetWindow(hTop, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
    if (IsClass(hChild, "Static")) continue;
    // The button kind is a value in the low style bits, not a flag, so it is masked out and
    // compared whole. Check boxes, radio buttons and group boxes thus rule out a message box.
    LONG nType = GetWindowLongA(hChild, GWL_STYLE) & BS_TYPEMASK;
    if (!IsClass(hChild, "Button") || (nType != BS_PUSHBUTTON && nType != BS_DEFPUSHBUTTON)) return false;
  }
  return true;
}

// The tables are static, so the pointer stays valid for as long as the program runs. Only these
// two class names are recognized.
const ListMessages *ListMessagesOf(HWND hControl) {
  static const ListMessages kCombo = {CB_GETCOUNT,   CB_GETCURSEL, CB_SETCURSEL,  CB_GETLBTEXTLEN,
                                      CB_GETLBTEXT, CB_GETITEMDATA, CBN_SELCHANGE};
  static const ListMessages kList = {LB_GETCOUNT, LB_GETCURSEL,   LB_SETCURSEL, LB_GETTEXTLEN,
                                     LB_GETTEXT,  LB_GETITEMDATA, LBN_SELCHANGE};
  if (IsClass(hControl, "ComboBox")) return &kCombo;
  if (IsClass(hControl, "ListBox")) return &kList;
  return nullptr;
}

bool ListItemText(HWND hControl, const ListMessages &messages, long nIndex, std::string &strText) {
  // Asks for the length first: an index without an item answers a negative error value, and the
  // text message carries no buffer size, so the buffer must fit beforehand, terminator included.
  long nLength = static_cast<long>(SendMessageA(hControl, messages.nGetTextLen, static_cast<WPARAM>(nIndex), 0));
  if (nLength < 0) return false;
  std::vector<char> buffer(static_cast<size_t>(nLength) + 1);
  long nCopied = static_cast<long>(SendMessageA(hControl, messages.nGetText, static_cast<WPARAM>(nIndex),
                                                reinterpret_cast<LPARAM>(buffer.data())));
  strText.assign(buffer.data(), nCopied >= 0 && nCopied <= nLength ? static_cast<size_t>(nCopied) : 0);
  return true;
}
