// Steps that act as a person would: clicks, keys, typing, picking, answering dialogs.
#include "ScenarioText.h"
#include "StepForms.h"
#include "StepNumbers.h"
#include "WindowQueries.h"

#include <commctrl.h>

namespace {

// Control ids inside the colour, font and file dialogs. StepContext::Control takes an id as a
// scenario writes it, so the actions pass them as decimal text: 0x2c2 becomes "706".
constexpr int kColorDefineCustom = 0x2cf;
constexpr int kColorRed = 0x2c2;  // then green and blue
constexpr int kFontFace = 0x470;
constexpr int kFontSize = 0x472;
constexpr int kFontColor = 0x473;
constexpr int kFileName = 0x47c;

struct ButtonName {
  const char *pszName;
  int nId;
};
// Holds each word the "answer" form allows; a word added to that form needs a row here, or
// AnswerMessageBox would press OK for it.
const ButtonName kButtons[] = {{"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
                               {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO}};

// Sends the text, so it is in place before the caller's next message. It reports Done whatever the
// control answers.
StepOutcome SetText(HWND hControl, const std::string &strAnsi) {
  SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strAnsi.c_str()));
  return StepOutcome::Done;
}

// Numbers were checked against their form when the scenario was read.
long NumberAt(StepContext &context, size_t nWord) {
  long nValue = 0;
  // The result can be ignored only for words whose form demands a number. Word 0 is the verb, so
  // the first argument is word 1.
  ParseStepNumber(context.Words()[nWord], nValue);
  return nValue;
}

StepOutcome ClickControl(StepContext &context) {
  HWND hControl = context.Control(context.Words()[1], true);
  if (!hControl) return StepOutcome::Failed;
  // Posted, because the click may open a modal window, and a send would not return until that
  // window closed.
  PostMessageA(hControl, BM_CLICK, 0, 0);
  return StepOutcome::Done;
}

StepOutcome ClickOk(StepContext &context) { return context.Click(IDOK); }

StepOutcome ClickCancel(StepContext &context) { return context.Click(IDCANCEL); }

StepOutcome ClickCloseBox(StepContext &context) {
  // The message a click on the close box produces. It is posted, since closing may bring up a
  // question that runs its own modal loop.
  PostMessageA(context.Top(), WM_SYSCOMMAND, SC_CLOSE, 0);
  return StepOutcome::Done;
}

StepOutcome PressKey(StepContext &context) {
  HWND hFocus = GetFocus();
  // Focus may be nowhere or in a window outside the top one; the key then goes to the top window
  // itself.
  if (!hFocus || (hFocus != context.Top() && !IsChild(context.Top(), hFocus))) hFocus = context.Top();
  // Posted to the focus, the key goes through the modal loop's dialog handling.
  PostMessageA(hFocus, WM_KEYDOWN, context.Words()[1] == "esc" ? VK_ESCAPE : VK_RETURN, 1);
  return StepOutcome::Done;
}

StepOutcome SelectTab(StepContext &context) {
  const long nPage = NumberAt(context, 1);
  if (!IsSheet(context.Top())) return context.Fail("the window that is up is no property sheet");
  HWND hTab = GetDlgItem(context.Top(), kSheetTabId);
  long nCount = static_cast<long>(SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0));
  // Pages count from 0, so a sheet of three takes 0 to 2. The tab control serves for the count and
  // the enabled state; the change itself is asked of the sheet.
  if (nPage < 0 || nPage >= nCount) return context.Fail("the sheet has no page " + context.Words()[1]);
  if (!IsEnabledUpTo(hTab, context.Top())) return context.Fail("the tabs are disabled");
  // Leaving the page may show a message: posted.
  PostMessageA(context.Top(), PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
  return StepOutcome::Done;
}

StepOutcome Type(StepContext &context) {
  // The whole text is checked before the control is touched, so a refused step leaves it as it
  // was. A UTF-8 "é" is the bytes C3 A9, both above 7E, and a tab is below 20.
  const std::string &text = context.Words()[2];
  for (unsigned char ch : text)
    if (ch < 0x20 || ch > 0x7E) return context.Fail("only ASCII can be typed; use set for other text");
  HWND hControl = context.Control(context.Words()[1], true);
  if (!hControl) return StepOutcome::Failed;
  SetFocus(hControl);
  // Selects all the old text, so that the first typed character replaces it.
  SendMessageA(hControl, EM_SETSEL, 0, -1);
  // Character messages pass through the control's own input handling, such as a length limit or a
  // digits-only style, which WM_SETTEXT would not apply.
  for (unsigned char ch : text) SendMessageA(hControl, WM_CHAR, ch, 1);
  return StepOutcome::Done;
}

StepOutcome SetControlText(StepContext &context) {
  HWND hControl = context.Control(context.Words()[1], true);
  return hControl ? SetText(hControl, AnsiFromUtf8(context.Words()[2])) : StepOutcome::Failed;
}

// The item "pick ID index|text|data X" names, or -1.
long FindPickedItem(StepContext &context, HWND hControl, const ListMessages &messages) {
  const std::vector<std::string> &w = context.Words();
  // A control that answers with an error gives -1 here, so no index is in range, the loop does not
  // run and the result is -1.
  const long nCount = static_cast<long>(SendMessageA(hControl, messages.nGetCount, 0, 0));
  if (w[2] == "index") {
    const long nIndex = NumberAt(context, 3);
    return nIndex >= 0 && nIndex < nCount ? nIndex : -1;
  }
  const std::string strText = w[2] == "text" ? AnsiFromUtf8(w[3]) : std::string();
  const long nData = w[2] == "data" ? NumberAt(context, 3) : 0;
  std::string strItem;
  // The first match wins when several items share a text or a data value. Texts must be equal in
  // full, including case.
  for (long i = 0; i < nCount; ++i) {
    if (w[2] == "text" ? ListItemText(hControl, messages, i, strItem) && strItem == strText
                       : static_cast<long>(SendMessageA(hControl, messages.nGetItemData, static_cast<WPARAM>(i), 0)) ==
                             nData)
      return i;
  }
  return -1;
}

StepOutcome Pick(StepContext &context) {
  const std::vector<std::string> &w = context.Words();
  HWND hControl = context.Control(w[1], true);
  if (!hControl) return StepOutcome::Failed;
  const ListMessages *pMessages = ListMessagesOf(hControl);
  if (!pMessages) return context.Fail("control " + w[1] + " is no combo or list box");
  const long nIndex = FindPickedItem(context, hControl, *pMessages);
  if (nIndex < 0) return context.Fail("control " + w[1] + " has no such item");
  // Sent before the notification is posted, so the parent's handler already finds the new
  // selection.
  SendMessageA(hControl, pMessages->nSetCurSel, static_cast<WPARAM>(nIndex), 0);
  // A click on an item notifies the parent; setting the selection does not.
  bool bNotify = pMessages->wSelChange == CBN_SELCHANGE || (GetWindowLongA(hControl, GWL_STYLE) & LBS_NOTIFY);
  // A list box without LBS_NOTIFY tells its parent nothing when clicked, so nothing is posted for
  // it; a combo box always notifies. Posting keeps a handler that opens a modal window from
  // holding up this step.
  if (bNotify)
    PostMessageA(GetParent(hControl), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hControl), pMessages->wSelChange),
                 reinterpret_cast<LPARAM>(hControl));
  return StepOutcome::Done;
}

StepOutcome AnswerMessageBox(StepContext &context) {
  if (!IsMessageBox(context.Top())) return context.Fail("the window that is up is no message box");
  // The default is never what gets pressed for a word the form accepts, since each of them has a
  // row in kButtons.
  int nButton = IDOK;
  for (const ButtonName &button : kButtons)
    if (context.Words()[1] == button.pszName) nButton = button.nId;
  return context.Click(nButton);
}

// The colour dialog: define the colour in its custom part, then confirm.
StepOutcome ChooseColour(StepContext &context) {
  // A visible red field means the custom part is already open, and the button that opens it is
  // left alone.
  if (!FindVisibleControl(context.Top(), kColorRed)) {
    HWND hDefine = context.Control(std::to_string(kColorDefineCustom), true);
    if (!hDefine) return StepOutcome::Failed;
    // Sent rather than posted: the dialog must have shown its fields before the loop below looks
    // for them.
    SendMessageA(hDefine, BM_CLICK, 0, 0);
  }
  // The ids are consecutive: "color 255 128 0" puts 255 in 0x2c2, 128 in 0x2c3 and 0 in 0x2c4.
  for (int i = 0; i < 3; ++i) {
    HWND hEdit = context.Control(std::to_string(kColorRed + i), true);
    if (!hEdit) return StepOutcome::Failed;
    SetText(hEdit, std::to_string(NumberAt(context, 1 + static_cast<size_t>(i))));
  }
  return context.Click(IDOK);
}

StepOutcome ChooseFont(StepContext &context) {
  HWND hFace = context.Control(std::to_string(kFontFace), true);
  if (!hFace) return StepOutcome::Failed;
  std::string strFace = AnsiFromUtf8(context.Words()[1]);
  // Searching from -1 covers the list from its first item. The whole name must match, though not
  // its case, so "Arial" does not pick "Arial Black".
  LRESULT nIndex =
      SendMessageA(hFace, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(strFace.c_str()));
  if (nIndex == CB_ERR) return context.Fail("the font dialog lists no face " + Quoted(context.Words()[1]));
  SendMessageA(hFace, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
  // CB_SETCURSEL notifies nobody, so the dialog is told here. This comes before the size is set,
  // because a new face can make the dialog refill its size list.
  SendMessageA(context.Top(), WM_COMMAND, MAKEWPARAM(kFontFace, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hFace));
  HWND hSize = context.Control(std::to_string(kFontSize), true);
  if (!hSize) return StepOutcome::Failed;
  SetText(hSize, std::to_string(NumberAt(context, 2)));
  // Tells the dialog that its size field was edited; being sent, it is handled before OK is
  // clicked.
  SendMessageA(context.Top(), WM_COMMAND, MAKEWPARAM(kFontSize, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(hSize));
  return context.Click(IDOK);
}

// The font dialog's colour list holds 16 colours, each its item's data: one of them is chosen
// as a click chooses it, and the dialog stays up.
StepOutcome ChooseFontColour(StepContext &context) {
  HWND hColors = context.Control(std::to_string(kFontColor), true);
  if (!hColors) return StepOutcome::Failed;
  // COLORREF keeps red in the low byte, so "fontcolor 255 0 0" looks for 0x0000FF.
  const COLORREF cr = RGB(NumberAt(context, 1), NumberAt(context, 2), NumberAt(context, 3));
  const long nCount = static_cast<long>(SendMessageA(hColors, CB_GETCOUNT, 0, 0));
  for (long i = 0; i < nCount; ++i) {
    // An error answer becomes 0xFFFFFFFF, which cannot equal cr, because RGB leaves the top byte
    // zero.
    if (static_cast<COLORREF>(SendMessageA(hColors, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) != cr) continue;
    SendMessageA(hColors, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    SendMessageA(context.Top(), WM_COMMAND, MAKEWPARAM(kFontColor, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hColors));
    return StepOutcome::Done;
  }
  return context.Fail("the font dialog lists no colour " + context.Words()[1] + " " + context.Words()[2] + " " +
                      context.Words()[3]);
}

// The file dialog's name field confirmed: a file's name closes the dialog, a folder's moves
// it there, as when a person types it.
StepOutcome EnterFileName(StepContext &context) {
  HWND hName = context.Control(std::to_string(kFileName), true);
  if (!hName) return StepOutcome::Failed;
  // Serves both "file" and "folder": the same text is confirmed either way, and the dialog acts on
  // what the path names.
  SetText(hName, AnsiFromUtf8(context.Words()[1]));
  return context.Click(IDOK);
}

// Each form is the verb followed by its arguments, and the actions read those by position in
// Words(), so reordering a form means changing its action. "pick" has two rows because its last
// word is a number for index and data but free text for text.
const StepForm kActionForms[] = {
    {"click ID", ClickControl},
    {"ok", ClickOk},
    {"cancel", ClickCancel},
    {"close", ClickCloseBox},
    {"key esc|enter", PressKey},
    {"tab N", SelectTab},
    {"type ID TEXT", Type},
    {"set ID TEXT", SetControlText},
    {"pick ID index|data N", Pick},
    {"pick ID text TEXT", Pick},
    {"answer ok|cancel|yes|no|retry|abort|ignore", AnswerMessageBox},
    {"color BYTE BYTE BYTE", ChooseColour},
    {"font TEXT POINTS", ChooseFont},
    {"fontcolor BYTE BYTE BYTE", ChooseFontColour},
    {"file TEXT", EnterFileName},
    {"folder TEXT", EnterFileName},
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const StepForm> ActionForms() { return kActionForms; }
