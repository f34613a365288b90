// Steps that act as a person would: clicks, keys, typing, picking, answering dialogs.
#include "ScenarioText.h"
#include "StepContext.h"
#include "WindowQueries.h"

#include <commctrl.h>

namespace {

constexpr int kColorDefineCustom = 0x2cf;
constexpr int kColorRed = 0x2c2;  // then green and blue
constexpr int kFontFace = 0x470;
constexpr int kFontSize = 0x472;
constexpr int kFileName = 0x47c;

struct ButtonName {
  const char *pszName;
  int nId;
};
// Maps the words of an answer step to button ids. The comparison is exact, so "OK" is not found.
const ButtonName kButtons[] = {{"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
                               {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO}};

// Sent and not posted, because the text must stay alive until the control has read it. The
// control's reply is not examined.
StepOutcome SetText(HWND hControl, const std::string &strAnsi) {
  SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strAnsi.c_str()));
  return StepOutcome::Done;
}

StepOutcome PressKey(StepContext &context) {
  const std::string &key = context.Words()[1];
  if (key != "esc" && key != "enter") return context.Malformed();
  HWND hFocus = GetFocus();
  // With no focus, or with the focus outside the window that is up, the key goes to that window
  // itself.
  if (!hFocus || (hFocus != context.Top() && !IsChild(context.Top(), hFocus))) hFocus = context.Top();
  // Posted to the focus, the key goes through the modal loop's dialog handling.
  PostMessageA(hFocus, WM_KEYDOWN, key == "esc" ? VK_ESCAPE : VK_RETURN, 1);
  return StepOutcome::Done;
}

StepOutcome SelectTab(StepContext &context) {
  long nPage = 0;
  if (!ParseStepNumber(context.Words()[1], nPage)) return context.Malformed();
  if (!IsSheet(context.Top())) return context.Fail("the window that is up is no property sheet");
  HWND hTab = GetDlgItem(context.Top(), kSheetTabId);
  long nCount = static_cast<long>(SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0));
  // Pages count from zero, so a sheet with three tabs accepts 0 to 2.
  if (nPage < 0 || nPage >= nCount) return context.Fail("the sheet has no page " + context.Words()[1]);
  // The message below goes to the sheet and not to the tab control, so disabled tabs have to be
  // ruled out here.
  if (!IsEnabledUpTo(hTab, context.Top())) return context.Fail("the tabs are disabled");
  // Leaving the page may show a message: posted.
  PostMessageA(context.Top(), PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
  return StepOutcome::Done;
}

StepOutcome Type(StepContext &context) {
  const std::string &text = context.Words()[2];
  // The whole text is checked before any control is touched. Bytes of a UTF-8 sequence lie above
  // 0x7E and are rejected.
  for (unsigned char ch : text)
    if (ch < 0x20 || ch > 0x7E) return context.Fail("only ASCII can be typed; use set for other text");
  HWND hControl = context.Control(context.Words()[1], true);
  if (!hControl) return StepOutcome::Failed;
  SetFocus(hControl);
  // Selects the old text, so the first character typed replaces it. An empty text types nothing
  // and leaves the old one in place.
  SendMessageA(hControl, EM_SETSEL, 0, -1);
  for (unsigned char ch : text) SendMessageA(hControl, WM_CHAR, ch, 1);
  return StepOutcome::Done;
}

// Selects an item by position, text or item data and then notifies the parent. The messages come
// from ListMessages, so the same code serves combo and list boxes.
StepOutcome Pick(StepContext &context) {
  const std::vector<std::string> &w = context.Words();
  HWND hControl = context.Control(w[1], true);
  if (!hControl) return StepOutcome::Failed;
  const ListMessages *pMessages = ListMessagesOf(hControl);
  if (!pMessages) return context.Fail("control " + w[1] + " is no combo or list box");
  long nCount = static_cast<long>(SendMessageA(hControl, pMessages->nGetCount, 0, 0));
  long nValue = 0;
  // Stays -1 until an item is found, and the searches below end at the first match.
  long nIndex = -1;
  if (w[2] == "index") {
    if (!ParseStepNumber(w[3], nValue)) return context.Malformed();
    // An index outside the list leaves nIndex at -1: with three items, index 3 fails below as "no
    // such item".
    if (nValue >= 0 && nValue < nCount) nIndex = nValue;
  } else if (w[2] == "text") {
    std::string strItem;
    for (long i = 0; i < nCount && nIndex < 0; ++i)
      if (ListItemText(hControl, *pMessages, i, strItem) && strItem == AnsiFromUtf8(w[3])) nIndex = i;
  } else if (w[2] == "data") {
    if (!ParseStepNumber(w[3], nValue)) return context.Malformed();
    for (long i = 0; i < nCount && nIndex < 0; ++i)
      if (static_cast<long>(SendMessageA(hControl, pMessages->nGetItemData, static_cast<WPARAM>(i), 0)) == nValue)
        nIndex = i;
  } else {
    return context.Malformed();
  }
  if (nIndex < 0) return context.Fail("control " + w[1] + " has no such item");
  SendMessageA(hControl, pMessages->nSetCurSel, static_cast<WPARAM>(nIndex), 0);
  // A click on an item notifies the parent; setting the selection does not.
  bool bNotify = pMessages->wSelChange == CBN_SELCHANGE || (GetWindowLongA(hControl, GWL_STYLE) & LBS_NOTIFY);
  // Posted, so the parent's handler runs after this step has returned, even if it opens another
  // dialog.
  if (bNotify)
    PostMessageA(GetParent(hControl), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hControl), pMessages->wSelChange),
                 reinterpret_cast<LPARAM>(hControl));
  return StepOutcome::Done;
}

StepOutcome AnswerMessageBox(StepContext &context) {
  if (!IsMessageBox(context.Top())) return context.Fail("the window that is up is no message box");
  for (const ButtonName &button : kButtons)
    if (context.Words()[1] == button.pszName) return context.Click(button.nId);
  // A word that is not in the table is a mistake in the scenario, unlike a known button the box
  // may lack.
  return context.Malformed();
}

// The colour dialog: define the colour in its custom part, then confirm.
StepOutcome ChooseColour(StepContext &context) {
  long anRgb[3];
  // All three numbers are checked before the dialog is touched, so "color 255 300 0" changes
  // nothing.
  for (size_t i = 0; i < 3; ++i)
    if (!ParseStepNumber(context.Words()[1 + i], anRgb[i]) || anRgb[i] < 0 || anRgb[i] > 255)
      return context.Malformed();
  // The custom part may already be open. If not, its button is clicked with a sent message, so the
  // click has been handled before the fields are looked up below.
  if (!FindVisibleControl(context.Top(), kColorRed)) {
    HWND hDefine = context.Control(std::to_string(kColorDefineCustom), true);
    if (!hDefine) return StepOutcome::Failed;
    SendMessageA(hDefine, BM_CLICK, 0, 0);
  }
  for (int i = 0; i < 3; ++i) {
    // Adding i to kColorRed gives the ids 0x2c2, 0x2c3 and 0x2c4, in the order of the words.
    HWND hEdit = context.Control(std::to_string(kColorRed + i), true);
    if (!hEdit) return StepOutcome::Failed;
    SetText(hEdit, std::to_string(anRgb[i]));
  }
  return context.Click(IDOK);
}

// Picks the face first, then the size, and confirms last. The dialog is told of each change by a
// WM_COMMAND sent to it, so it has taken both in before the OK click.
StepOutcome ChooseFont(StepContext &context) {
  long nPoints = 0;
  if (!ParseStepNumber(context.Words()[2], nPoints) || nPoints <= 0) return context.Malformed();
  HWND hFace = context.Control(std::to_string(kFontFace), true);
  if (!hFace) return StepOutcome::Failed;
  std::string strFace = AnsiFromUtf8(context.Words()[1]);
  // The start value -1 searches the list from its beginning, and the whole name must match, not
  // just its first letters.
  LRESULT nIndex =
      SendMessageA(hFace, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(strFace.c_str()));
  if (nIndex == CB_ERR) return context.Fail("the font dialog lists no face " + Quoted(context.Words()[1]));
  SendMessageA(hFace, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
  // CB_SETCURSEL does not notify the parent, so the notification a person's choice would cause is
  // sent by hand.
  SendMessageA(context.Top(), WM_COMMAND, MAKEWPARAM(kFontFace, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hFace));
  HWND hSize = context.Control(std::to_string(kFontSize), true);
  if (!hSize) return StepOutcome::Failed;
  SetText(hSize, std::to_string(nPoints));
  SendMessageA(context.Top(), WM_COMMAND, MAKEWPARAM(kFontSize, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(hSize));
  return context.Click(IDOK);
}

// Puts the converted name into the dialog's name field as one text and confirms.
StepOutcome ChooseFile(StepContext &context) {
  HWND hName = context.Control(std::to_string(kFileName), true);
  if (!hName) return StepOutcome::Failed;
  SetText(hName, AnsiFromUtf8(context.Words()[1]));
  return context.Click(IDOK);
}

}  // namespace

// Matches the verb together with its word count and runs the step. The handlers index Words()
// without checking, so Has must come first for each verb. False means that nothing matched, and
// outcome is then left untouched.
bool PerformAction(StepContext &context, StepOutcome &outcome) {
  const std::string &verb = context.Words()[0];
  if (verb == "click" && context.Has(2)) {
    HWND hControl = context.Control(context.Words()[1], true);
    // Posted because a click may open a modal dialog, and a sent message would not return until
    // that dialog closed.
    if (hControl) PostMessageA(hControl, BM_CLICK, 0, 0);
    outcome = hControl ? StepOutcome::Done : StepOutcome::Failed;
  } else if ((verb == "ok" || verb == "cancel") && context.Has(1)) {
    outcome = context.Click(verb == "ok" ? IDOK : IDCANCEL);
  } else if (verb == "close" && context.Has(1)) {
    // The same command the close box gives, so the window can still ask or refuse.
    PostMessageA(context.Top(), WM_SYSCOMMAND, SC_CLOSE, 0);
    outcome = StepOutcome::Done;
  } else if (verb == "key" && context.Has(2)) {
    outcome = PressKey(context);
  } else if (verb == "tab" && context.Has(2)) {
    outcome = SelectTab(context);
  } else if (verb == "type" && context.Has(3)) {
    outcome = Type(context);
  } else if (verb == "set" && context.Has(3)) {
    HWND hControl = context.Control(context.Words()[1], true);
    // Unlike type, set replaces the text in a single message and accepts characters outside ASCII,
    // converted from UTF-8.
    outcome = hControl ? SetText(hControl, AnsiFromUtf8(context.Words()[2])) : StepOutcome::Failed;
  } else if (verb == "pick" && context.Has(4)) {
    outcome = Pick(context);
  } else if (verb == "answer" && context.Has(2)) {
    outcome = AnswerMessageBox(context);
  } else if (verb == "color" && context.Has(4)) {
    outcome = ChooseColour(context);
  } else if (verb == "font" && context.Has(3)) {
    outcome = ChooseFont(context);
  } else if (verb == "file" && context.Has(2)) {
    outcome = ChooseFile(context);
  } else {
    return false;
  }
  return true;
}
