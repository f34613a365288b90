// "expect" steps: what the window that is up shows.
#include "ScenarioText.h"
#include "StepForms.h"
#include "StepNumbers.h"
#include "WindowQueries.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Pairs a word of the icon step with a system icon. The IDI_ values are resource ids cast to
// string pointers, so pszIcon may only be handed to LoadIconA and never read as text.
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
  HWND hIcon = GetDlgItem(hTop, kMessageIconId);
  if (!hIcon || !IsWindowVisible(hIcon)) return "none";
  auto hShown = reinterpret_cast<HICON>(SendMessageA(hIcon, STM_GETICON, 0, 0));
  // Handles are compared, not pictures. A static that holds no icon answers null, and the hShown
  // test keeps that from matching a LoadIconA that failed.
  for (const IconName &icon : kIcons)
    if (hShown && hShown == LoadIconA(nullptr, icon.pszIcon)) return icon.pszName;
  return "none";
}

StepOutcome ExpectCaption(StepContext &context) {
  return context.ExpectEqual("the caption", context.Words()[2], Utf8FromAnsi(TextOf(context.Top())));
}

// Looks at the owner, not the parent. A window without an owner is compared as "(none)", so a
// scenario can expect exactly that word.
StepOutcome ExpectOwner(StepContext &context) {
  HWND hOwner = GetWindow(context.Top(), GW_OWNER);
  return context.ExpectEqual("the owner", context.Words()[2], hOwner ? Utf8FromAnsi(TextOf(hOwner)) : "(none)");
}

// Serves both the message and the icon form, told apart by the second word. The box test comes
// first because the two control ids mean text and icon only inside a message box.
StepOutcome ExpectMessageBox(StepContext &context) {
  HWND hTop = context.Top();
  if (!IsMessageBox(hTop)) return context.Fail("the window that is up is no message box");
  if (context.Words()[1] == "icon") return context.ExpectEqual("the icon", context.Words()[2], IconShown(hTop));
  return context.ExpectEqual("the message", context.Words()[2], Utf8FromAnsi(TextOf(GetDlgItem(hTop, kMessageTextId))));
}

// The page is the zero-based index of the selected tab, compared as text: "0" is the first page,
// "00" does not match it, and "-1" means that no tab is selected.
StepOutcome ExpectTab(StepContext &context) {
  if (!IsSheet(context.Top())) return context.Fail("the window that is up is no property sheet");
  long nTab = static_cast<long>(SendMessageA(GetDlgItem(context.Top(), kSheetTabId), TCM_GETCURSEL, 0, 0));
  return context.ExpectEqual("the page", context.Words()[2], std::to_string(nTab));
}

// Every control shown on the sheet's page lies inside the page area, the tab's display
// rectangle, where the sheet clips the page.
StepOutcome ExpectPageWhole(StepContext &context) {
  HWND hTop = context.Top();
  if (!IsSheet(hTop)) return context.Fail("the window that is up is no property sheet");
  HWND hTab = GetDlgItem(hTop, kSheetTabId);
  auto hPage = reinterpret_cast<HWND>(SendMessageA(hTop, PSM_GETCURRENTPAGEHWND, 0, 0));
  if (!hPage) return context.Fail("the sheet shows no page");
  RECT rcArea{};
  GetClientRect(hTab, &rcArea);
  // With FALSE the tab control turns its whole client rectangle into the display area that the
  // tabs leave over, still in its own client coordinates.
  SendMessageA(hTab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rcArea));
  // Converts both corners to screen coordinates, the ones GetWindowRect gives for the controls
  // below.
  MapWindowPoints(hTab, nullptr, reinterpret_cast<POINT *>(&rcArea), 2);
  std::string strOutside;
  for (HWND hChild = GetWindow(hPage, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
    if (!IsWindowVisible(hChild)) continue;
    RECT rc{};
    GetWindowRect(hChild, &rc);
    // The largest overhang over the four sides; zero or less means inside. With the area's right
    // edge at 400 and a control ending at 407, the other sides within, this is 7.
    const long nPast = std::max({rcArea.left - rc.left, rcArea.top - rc.top, rc.right - rcArea.right,
                                 rc.bottom - rcArea.bottom});
    // The loop goes on after a hit, so one failure lists each control that sticks out and by how
    // much.
    if (nPast > 0) {
      strOutside += " " + std::to_string(GetDlgCtrlID(hChild)) + " (" + std::to_string(nPast) + " px)";
    }
  }
  if (strOutside.empty()) return StepOutcome::Done;
  return context.Fail("controls reach past the page area:" + strOutside);
}

StepOutcome ExpectFocus(StepContext &context) {
  // With false a disabled control is not refused here. On null the failure is already recorded, so
  // the step just returns.
  HWND hControl = context.Control(context.Words()[2], false);
  if (!hControl) return StepOutcome::Failed;
  HWND hFocus = GetFocus();
  // Focus inside the control counts too: in an editable combo box it sits on the inner edit field,
  // not on the combo itself.
  if (hFocus == hControl || (hFocus && IsChild(hControl, hFocus))) return StepOutcome::Done;
  return context.Fail("the focus is not on control " + context.Words()[2]);
}

StepOutcome ExpectControl(StepContext &context) {
  const std::vector<std::string> &w = context.Words();
  HWND hControl = context.Control(w[2], false);
  if (!hControl) return StepOutcome::Failed;
  if (w[1] == "text") return context.ExpectEqual("the text", w[3], Utf8FromAnsi(TextOf(hControl)));
  if (w[1] == "check")
    return context.ExpectEqual("the check state", w[3], std::to_string(SendMessageA(hControl, BM_GETCHECK, 0, 0)));
  // Only "enabled" is left here. The windows above count as well, so a control in a disabled child
  // dialog gives "0" even if its own state is enabled.
  return context.ExpectEqual("enabled", w[3], IsEnabledUpTo(hControl, context.Top()) ? "1" : "0");
}

StepOutcome ExpectList(StepContext &context) {
  const std::vector<std::string> &w = context.Words();
  HWND hControl = context.Control(w[2], false);
  if (!hControl) return StepOutcome::Failed;
  const ListMessages *pMessages = ListMessagesOf(hControl);
  if (!pMessages) return context.Fail("control " + w[2] + " is no combo or list box");
  // Turns a numeric answer into decimal text for comparison. A list without a selection answers
  // -1, so "-1" expects none; the selection and count messages take no index and pass 0.
  auto ask = [&](UINT nMessage, long nIndex) {
    return std::to_string(static_cast<long>(SendMessageA(hControl, nMessage, static_cast<WPARAM>(nIndex), 0)));
  };
  if (w[1] == "selection") return context.ExpectEqual("the selection", w[3], ask(pMessages->nGetCurSel, 0));
  if (w[1] == "count") return context.ExpectEqual("the item count", w[3], ask(pMessages->nGetCount, 0));
  long nIndex = 0;
  // The result needs no test: PerformStep calls this only after the word matched N in the pattern.
  ParseStepNumber(w[3], nIndex);
  if (w[1] == "data") return context.ExpectEqual("the item data", w[4], ask(pMessages->nGetItemData, nIndex));
  std::string strItem;
  if (!ListItemText(hControl, *pMessages, nIndex, strItem)) return context.Fail("control " + w[2] + " has no item " + w[3]);
  return context.ExpectEqual("the item", w[4], Utf8FromAnsi(strItem));
}

// The handlers index the words without checking their number, so a pattern must have as many words
// as its handler reads: ExpectList takes w[4] for item and data, and both have five. A null
// handler marks the step checked after the windows closed.
const StepForm kCheckForms[] = {
    {"expect caption TEXT", ExpectCaption},
    {"expect owner TEXT", ExpectOwner},
    {"expect message TEXT", ExpectMessageBox},
    {"expect icon information|warning|error|question|none", ExpectMessageBox},
    {"expect tab TEXT", ExpectTab},
    {"expect page whole", ExpectPageWhole},
    {"expect text ID TEXT", ExpectControl},
    {"expect check ID 0|1|2", ExpectControl},
    {"expect enabled ID 0|1", ExpectControl},
    {"expect focus ID", ExpectFocus},
    {"expect selection|count ID TEXT", ExpectList},
    {"expect item|data ID N TEXT", ExpectList},
    {"expect result N", nullptr},
};

}  // namespace

std::span<const StepForm> CheckForms() { return kCheckForms; }
