// Message boxes as dialog windows of class #32770: the text is static 0xFFFF, the icon static
// 0x440, the buttons carry their result ids. Esc and the close box answer IDCANCEL when the box
// has a Cancel button, and for a lone OK button too, as measured on the real platform.
#include <string>
#include <vector>

#include "user/Dialogs.h"
#include "user/Guard.h"
#include "user/ShownWindows.h"
#include "user/SystemCaptions.h"

using namespace standin::user;

namespace {

constexpr WORD kTextId = 0xFFFF;
constexpr WORD kIconId = 0x440;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kGap = 6;
constexpr int kMargin = 8;

struct Button {
  int id;
  const char *text;
};

std::vector<Button> ButtonsOf(UINT uType) {
  std::vector<Button> buttons;
  switch (uType & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{IDOK, captions::kOk}, {IDCANCEL, captions::kCancel}}; break;
    case MB_ABORTRETRYIGNORE:
      buttons = {{IDABORT, captions::kAbort}, {IDRETRY, captions::kRetry}, {IDIGNORE, captions::kIgnore}};
      break;
    case MB_YESNOCANCEL:
      buttons = {{IDYES, captions::kYes}, {IDNO, captions::kNo}, {IDCANCEL, captions::kCancel}};
      break;
    case MB_YESNO: buttons = {{IDYES, captions::kYes}, {IDNO, captions::kNo}}; break;
    case MB_RETRYCANCEL: buttons = {{IDRETRY, captions::kRetry}, {IDCANCEL, captions::kCancel}}; break;
    case MB_CANCELTRYCONTINUE:
      buttons = {{IDCANCEL, captions::kCancel}, {IDTRYAGAIN, captions::kTryAgain}, {IDCONTINUE, captions::kContinue}};
      break;
    default: buttons = {{IDOK, captions::kOk}}; break;
  }
  if (uType & MB_HELP) buttons.push_back({IDHELP, captions::kHelp});
  return buttons;
}

// What Esc and the close box answer, or 0 when the box ignores them.
int EscapeAnswer(UINT uType) {
  switch (uType & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
    case MB_CANCELTRYCONTINUE:
      return IDCANCEL;
    default:
      return 0;
  }
}

INT_PTR CALLBACK MessageBoxProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
      return TRUE;
    case WM_COMMAND: {
      const UINT uType = static_cast<UINT>(GetWindowLongPtrA(hDlg, DWLP_USER));
      const int id = LOWORD(wParam);
      if (id == IDHELP) {
        HWND owner = GetWindow(hDlg, GW_OWNER);
        if (owner) SendMessageA(owner, WM_HELP, 0, 0);
      } else if (id == IDCANCEL && !GetDlgItem(hDlg, IDCANCEL)) {
        if (EscapeAnswer(uType)) EndDialog(hDlg, EscapeAnswer(uType));
      } else if (GetDlgItem(hDlg, static_cast<int>(id))) {
        EndDialog(hDlg, id);
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The system's icon for the box's kind, the one LoadIcon gives for it.
HICON IconOf(UINT uType) {
  switch (uType & MB_ICONMASK) {
    case MB_ICONHAND: return LoadIconA(nullptr, IDI_HAND);
    case MB_ICONQUESTION: return LoadIconA(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIconA(nullptr, IDI_EXCLAMATION);
    case MB_ICONASTERISK: return LoadIconA(nullptr, IDI_ASTERISK);
    default: return nullptr;
  }
}

// Lines of the text, for the box's height.
int LineCount(const std::string &text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" {

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  HWND owner = nullptr;
  if (!ModalOwner(hWnd, owner)) return 0;
  const std::string text = lpText ? lpText : "";
  const std::string caption = lpCaption ? lpCaption : captions::kError;
  const std::vector<Button> buttons = ButtonsOf(uType);
  const UINT defaultIndex = ((uType & MB_DEFMASK) >> 8) < buttons.size() ? (uType & MB_DEFMASK) >> 8 : 0;

  DialogPlan plan;
  StartStandardPlan(plan, caption);
  const bool hasIcon = (uType & MB_ICONMASK) != 0;
  const int textX = kMargin + (hasIcon ? 28 : 0);
  const int textHeight = 8 * LineCount(text);
  const int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kGap) - kGap;
  const int width = std::max(textX + 180, buttonsWidth + 2 * kMargin);
  const int buttonY = kMargin + std::max(textHeight, hasIcon ? 20 : 0) + kGap;
  if (hasIcon) AddPlanItem(plan, "Static", "", SS_ICON, kIconId, kMargin, kMargin, 20, 20);
  AddPlanItem(plan, "Static", text, SS_LEFT | SS_NOPREFIX | WS_GROUP, kTextId, textX, kMargin, width - textX - kMargin,
              textHeight);
  int x = (width - buttonsWidth) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const DWORD kind = i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    AddPlanItem(plan, "Button", buttons[i].text, kind | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                static_cast<WORD>(buttons[i].id), x, buttonY, kButtonWidth, kButtonHeight);
    x += kButtonWidth + kGap;
  }
  SetPlanRect(plan, 0, 0, width, buttonY + kButtonHeight + kMargin);

  HWND hDlg = CreateDialogFromPlan(nullptr, plan, owner, MessageBoxProc, static_cast<LPARAM>(uType));
  int result = 0;
  if (hDlg) {
    if (hasIcon) SendDlgItemMessageA(hDlg, kIconId, STM_SETICON, reinterpret_cast<WPARAM>(IconOf(uType)), 0);
    SetFocus(GetDlgItem(hDlg, buttons[defaultIndex].id));
    // Nobody answering a box that ignores Esc gets its last answer (No, Ignore).
    const int unanswered = EscapeAnswer(uType) ? EscapeAnswer(uType) : ButtonsOf(uType & ~MB_HELP).back().id;
    result = static_cast<int>(RunModalDialog(hDlg, owner, unanswered));
  }
  StandinShownWindow shown{};
  shown.kind = STANDIN_SHOWN_MESSAGEBOX;
  shown.owner = owner;
  CopyField(shown.text, text);
  CopyField(shown.caption, caption);
  shown.flags = uType;
  shown.result = result;
  RecordShown(shown);
  return result;
}

}  // extern "C"
