// "expect" steps: what the window that is up shows.
#include "ScenarioText.h"
#include "StepContext.h"
#include "WindowQueries.h"

#include <commctrl.h>

namespace {

// Ties the word a scenario writes to one of the system's stock icons. IconShown returns the word
// of the first entry whose loaded handle matches.
struct IconName {
  const char *pszName;
  LPCSTR pszIcon;
};
const IconName kIcons[] = {{"information", IDI_ASTERISK},
                           {"warning", IDI_EXCLAMATION},
                           {"error", IDI_HAND},
                           {"question", IDI_QUESTION}};

// The system's icons are shared: the box shows the very handle LoadIcon gives.
std::string IconShown(HWND hTop) {
  // A missing or hidden icon control reads "none", and so does a visible one showing some icon
  // outside the table.
  HWND hIcon = GetDlgItem(hTop, kMessageIconId);
  if (!hIcon || !IsWindowVisible(hIcon)) return "none";
  auto hShown = reinterpret_cast<HICON>(SendMessageA(hIcon, STM_GETICON, 0, 0));
  for (const IconName &icon : kIcons)
    if (hShown && hShown == LoadIconA(nullptr, icon.pszIcon)) return icon.pszName;
  return "none";
}

// Tries the checks that look at the whole window. It reads w[1] and w[2] unguarded, so
// PerformCheck must first see at least three words. With bHandled false, the returned Failed has
// no failure text behind it and must be ignored. A window word with a wrong word count also ends
// there: "caption" in a four-word step is passed back, matches no control check either and is
// reported as malformed.
StepOutcome CheckWindow(StepContext &context, bool &bHandled) {
  const std::vector<std::string> &w = context.Words();
  HWND hTop = context.Top();
  bHandled = true;
  if (w[1] == "caption" && context.Has(3)) return context.ExpectEqual("the caption", w[2], Utf8FromAnsi(TextOf(hTop)));
  if (w[1] == "owner" && context.Has(3)) {
    HWND hOwner = GetWindow(hTop, GW_OWNER);
    // An owner with an empty caption gives "", which stays distinct from "(none)" for no owner at
    // all.
    return context.ExpectEqual("the owner", w[2], hOwner ? Utf8FromAnsi(TextOf(hOwner)) : "(none)");
  }
  if ((w[1] == "message" || w[1] == "icon") && context.Has(3)) {
    if (!IsMessageBox(hTop)) return context.Fail("the window that is up is no message box");
    if (w[1] == "icon") return context.ExpectEqual("the icon", w[2], IconShown(hTop));
    return context.ExpectEqual("the message", w[2], Utf8FromAnsi(TextOf(GetDlgItem(hTop, kMessageTextId))));
  }
  if (w[1] == "tab" && context.Has(3)) {
    if (!IsSheet(hTop)) return context.Fail("the window that is up is no property sheet");
    // Pages count from 0, and the comparison is one of text: the second page matches the word "1",
    // not "0x1".
    long nTab = static_cast<long>(SendMessageA(GetDlgItem(hTop, kSheetTabId), TCM_GETCURSEL, 0, 0));
    return context.ExpectEqual("the page", w[2], std::to_string(nTab));
  }
  bHandled = false;
  return StepOutcome::Failed;
}

// Selection and count take four words; item and data take five, with the index in w[3] and the
// expected value in w[4]. A wrong number of words for any of them ends at the Has(5) test as
// malformed.
StepOutcome CheckList(StepContext &context, HWND hControl) {
  const std::vector<std::string> &w = context.Words();
  const ListMessages *pMessages = ListMessagesOf(hControl);
  if (!pMessages) return context.Fail("control " + w[2] + " is no combo or list box");
  auto ask = [&](UINT nMessage, long nIndex) {
    // The signed cast turns the CB_ERR or LB_ERR of a box without a selection into "-1", which a
    // scenario can expect.
    return std::to_string(static_cast<long>(SendMessageA(hControl, nMessage, static_cast<WPARAM>(nIndex), 0)));
  };
  if (w[1] == "selection" && context.Has(4)) return context.ExpectEqual("the selection", w[3], ask(pMessages->nGetCurSel, 0));
  if (w[1] == "count" && context.Has(4)) return context.ExpectEqual("the item count", w[3], ask(pMessages->nGetCount, 0));
  long nIndex = 0;
  if (!context.Has(5) || !ParseStepNumber(w[3], nIndex)) return context.Malformed();
  if (w[1] == "data") return context.ExpectEqual("the item data", w[4], ask(pMessages->nGetItemData, nIndex));
  std::string strItem;
  if (!ListItemText(hControl, *pMessages, nIndex, strItem)) return context.Fail("control " + w[2] + " has no item " + w[3]);
  return context.ExpectEqual("the item", w[4], Utf8FromAnsi(strItem));
}

}  // namespace

StepOutcome PerformCheck(StepContext &context) {
  const std::vector<std::string> &w = context.Words();
  if (w.size() < 3) return context.Malformed();
  bool bHandled = false;
  // Window checks go first because their w[2] is an expected value; below, w[2] is a control id.
  StepOutcome outcome = CheckWindow(context, bHandled);
  if (bHandled) return outcome;

  const std::string &what = w[1];
  bool bList = what == "selection" || what == "count" || what == "item" || what == "data";
  // Unknown words are turned away before the lookup, so the failure names the malformed step and
  // not a missing control.
  if (!bList && what != "text" && what != "check" && what != "enabled" && what != "focus") return context.Malformed();
  // Disabled controls are accepted here, or "enabled" could never compare against "0".
  HWND hControl = context.Control(w[2], false);
  if (!hControl) return StepOutcome::Failed;
  if (bList) return CheckList(context, hControl);
  if (what == "focus" && context.Has(3)) {
    HWND hFocus = GetFocus();
    // The focus may sit in a child window, as in the edit field of a drop-down combo box.
    if (hFocus == hControl || (hFocus && IsChild(hControl, hFocus))) return StepOutcome::Done;
    return context.Fail("the focus is not on control " + w[2]);
  }
  if (!context.Has(4)) return context.Malformed();
  if (what == "text") return context.ExpectEqual("the text", w[3], Utf8FromAnsi(TextOf(hControl)));
  if (what == "check")
    return context.ExpectEqual("the check state", w[3], std::to_string(SendMessageA(hControl, BM_GETCHECK, 0, 0)));
  return context.ExpectEqual("enabled", w[3], IsEnabledUpTo(hControl, context.Top()) ? "1" : "0");
}
