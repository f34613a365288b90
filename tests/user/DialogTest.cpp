// The dialog manager: a template's controls, the focus on the first tab stop, the default
// button, Enter and Esc, the close box, and the owner rules of modal dialogs.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "PlayedSteps.h"
#include "TemplateBuilder.h"

namespace {

constexpr WORD kEdit = 101;
constexpr WORD kCheck = 102;
constexpr WORD kDisabledEdit = 103;

// Filled by LoggingProc through a pointer kept in the dialog, so it must outlive the window.
struct Log {
  std::vector<std::pair<int, HWND>> commands;  // IDOK and IDCANCEL: id, control
  int initDialogs = 0;
};

INT_PTR CALLBACK LoggingProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_INITDIALOG) {
    SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
    ++reinterpret_cast<Log *>(lParam)->initDialogs;
    // TRUE leaves the first focus to the dialog manager, which the focus test depends on.
    return TRUE;
  }
  auto *log = reinterpret_cast<Log *>(GetWindowLongPtrA(hDlg, DWLP_USER));
  // Messages can arrive before WM_INITDIALOG has stored the log; the pointer is still null for
  // them.
  if (uMsg == WM_COMMAND && log && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    log->commands.emplace_back(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
    // A modeless dialog stays a window after this: a test can go on to the next key, and the
    // window is destroyed separately.
    EndDialog(hDlg, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// The disabled edit stands before kEdit in the tab order, so focus on kEdit shows that it was
// skipped. There is no Cancel button, so a cancel command has no control to name.
CTemplateBuilder SmallDialog() {
  CTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 200, 100, u"test");
  t.Item(0x82, SS_LEFT, 0xFFFF, 5, 5, 50, 10, u"label")
      .Item(0x81, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_DISABLED, kDisabledEdit, 5, 20, 50, 12)
      .Item(0x81, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, kEdit, 5, 35, 50, 12)
      .Item(0x80, BS_AUTOCHECKBOX | WS_TABSTOP, kCheck, 5, 50, 50, 10, u"check")
      .Item(0x80, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 100, 80, 40, 14, u"OK");
  return t;
}

// Pumps what is queued, as a modal loop would, through the dialog manager.
void Pump(HWND hDlg) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Turns Enter and Esc into commands. A TRUE answer means the message has been dealt with, and
    // dispatching it again would deliver it twice.
    if (!IsDialogMessageA(hDlg, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

class DialogTest : public testing::Test {
 protected:
  void SetUp() override {
    m_template = std::make_unique<CTemplateBuilder>(SmallDialog());
    m_hDlg = CreateDialogIndirectParamA(nullptr, m_template->Get(), nullptr, LoggingProc,
                                        reinterpret_cast<LPARAM>(&m_log));
    ASSERT_NE(m_hDlg, nullptr);
    ShowWindow(m_hDlg, SW_SHOW);
  }
  void TearDown() override {
    if (IsWindow(m_hDlg)) DestroyWindow(m_hDlg);
  }

  std::unique_ptr<CTemplateBuilder> m_template;
  HWND m_hDlg = nullptr;
  Log m_log;
};

TEST_F(DialogTest, ControlsComeFromTheTemplateAndTheFocusGoesToTheFirstEnabledTabStop) {
  EXPECT_EQ(m_log.initDialogs, 1);
  char className[32];
  GetClassNameA(m_hDlg, className, sizeof className);
  EXPECT_STREQ(className, "#32770");
  char text[32];
  GetDlgItemTextA(m_hDlg, kCheck, text, sizeof text);
  EXPECT_STREQ(text, "check");
  EXPECT_EQ(GetFocus(), GetDlgItem(m_hDlg, kEdit));
  EXPECT_EQ(GetParent(GetDlgItem(m_hDlg, kEdit)), m_hDlg);
  EXPECT_EQ(GetDlgCtrlID(GetDlgItem(m_hDlg, kEdit)), kEdit);
  // The answer packs the default button's id into the low word and DC_HASDEFID into the high word.
  EXPECT_EQ(SendMessageA(m_hDlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscSendsCancel) {
  HWND edit = GetDlgItem(m_hDlg, kEdit);
  // Posted, since a sent message would reach the edit without passing IsDialogMessageA in Pump.
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  Pump(m_hDlg);
  ASSERT_FALSE(m_log.commands.empty());
  EXPECT_EQ(m_log.commands.back().first, IDOK);
  EXPECT_EQ(m_log.commands.back().second, GetDlgItem(m_hDlg, IDOK));
  m_log.commands.clear();
  PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
  Pump(m_hDlg);
  ASSERT_FALSE(m_log.commands.empty());
  EXPECT_EQ(m_log.commands.back().first, IDCANCEL);
  EXPECT_EQ(m_log.commands.back().second, nullptr);  // the dialog has no Cancel button
}

TEST_F(DialogTest, TheCloseBoxSendsCancelWithoutAControl) {
  for (UINT message : {static_cast<UINT>(WM_CLOSE), static_cast<UINT>(WM_SYSCOMMAND)}) {
    m_log.commands.clear();
    SendMessageA(m_hDlg, message, message == WM_SYSCOMMAND ? SC_CLOSE : 0, 0);
    // The close is answered by a cancel command that can still be in the queue when SendMessageA
    // returns.
    Pump(m_hDlg);
    ASSERT_EQ(m_log.commands.size(), 1u) << message;
    EXPECT_EQ(m_log.commands[0], std::make_pair(static_cast<int>(IDCANCEL), static_cast<HWND>(nullptr)));
  }
}

TEST_F(DialogTest, DisablingTheFocusedControlLeavesNoFocus) {
  HWND edit = GetDlgItem(m_hDlg, kEdit);
  ASSERT_EQ(GetFocus(), edit);
  EnableWindow(edit, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
}

// Which command a key or the close box gives, and from which control, with the buttons enabled
// or not: as measured on the real dialog manager.
TEST(DialogKeys, AnswerFromTheButtonsOrNotAtAll) {
  CTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 100, u"keys");
  t.Item(0x81, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, kEdit, 5, 5, 50, 12)
      .Item(0x80, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 5, 40, 40, 14, u"OK")
      .Item(0x80, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 50, 40, 40, 14, u"Cancel");
  // The Post acts go through the queue and so through the dialog manager in Pump; SendEscapeToEdit
  // goes straight to the edit, and Close to the dialog itself.
  enum class Act { PostEscape, PostEnter, SendEscapeToEdit, Close };
  const struct {
    Act act;
    bool buttonsEnabled;
    int command;  // 0: none
  } cases[] = {
      {Act::PostEscape, true, IDCANCEL},      {Act::PostEscape, false, IDCANCEL},
      {Act::Close, true, IDCANCEL},           {Act::Close, false, IDCANCEL},
      {Act::PostEnter, true, IDOK},           {Act::PostEnter, false, 0},
      // Sent past the dialog manager, Esc is the edit's alone. (Enter sent so depends, on the real
      // edit, on whether the dialog manager has asked it for its keys before: not compared.)
      {Act::SendEscapeToEdit, true, 0},
  };
  for (const auto &c : cases) {
    Log log;
    // A new dialog and log for each case, because a command ends the dialog and the buttons'
    // enabled state would carry over.
    HWND hDlg = CreateDialogIndirectParamA(nullptr, t.Get(), nullptr, LoggingProc, reinterpret_cast<LPARAM>(&log));
    ASSERT_NE(hDlg, nullptr);
    ShowWindow(hDlg, SW_SHOW);
    EnableWindow(GetDlgItem(hDlg, IDOK), c.buttonsEnabled);
    EnableWindow(GetDlgItem(hDlg, IDCANCEL), c.buttonsEnabled);
    HWND edit = GetDlgItem(hDlg, kEdit);
    switch (c.act) {
      case Act::PostEscape: PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0); break;
      case Act::PostEnter: PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0); break;
      case Act::SendEscapeToEdit: SendMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0); break;
      case Act::Close: SendMessageA(hDlg, WM_CLOSE, 0, 0); break;
    }
    Pump(hDlg);
    // Gives each pair its own number in a failure report: PostEnter with disabled buttons is 1 * 2
    // + 0 = 2, Close with enabled ones 3 * 2 + 1 = 7.
    SCOPED_TRACE(static_cast<int>(c.act) * 2 + c.buttonsEnabled);
    if (c.command) {
      ASSERT_EQ(log.commands.size(), 1u);
      EXPECT_EQ(log.commands[0].first, c.command);
      // For Esc and the close box the command names the Cancel button even when that is disabled;
      // Enter with OK disabled gives no command at all.
      EXPECT_EQ(log.commands[0].second, GetDlgItem(hDlg, c.command));
    } else {
      EXPECT_TRUE(log.commands.empty());
    }
    DestroyWindow(hDlg);
  }
}

TEST(ModalDialog, AnOwnerThatIsNoWindowFails) {
  CTemplateBuilder t = SmallDialog();
  Log log;
  // Cleared so that the error code read below must come from this call.
  SetLastError(0);
  HWND bogus = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFF0));
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.Get(), bogus, LoggingProc, reinterpret_cast<LPARAM>(&log)), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(log.initDialogs, 0);
}

// A thread timer fires inside the modal loop; it checks the owner is disabled, then clicks OK.
struct ModalProbe {
  HWND owner = nullptr;
  bool ownerDisabled = false;
  int ticks = 0;
};
// A timer callback is handed no pointer of the test's own, so it reaches the probe through this.
// It must be set before the timer starts, as ClickOkWhenUp and FindDialog dereference it.
ModalProbe *g_pProbe = nullptr;

// The first match ends the enumeration; with none, the caller's handle stays null.
BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
  char className[16];
  GetClassNameA(hWnd, className, sizeof className);
  if (hWnd != g_pProbe->owner && std::strcmp(className, "#32770") == 0 && IsWindowVisible(hWnd)) {
    *reinterpret_cast<HWND *>(lParam) = hWnd;
    return FALSE;
  }
  return TRUE;
}

VOID CALLBACK ClickOkWhenUp(HWND, UINT, UINT_PTR idEvent, DWORD) {
  ++g_pProbe->ticks;
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
  // The dialog may not be up yet; the timer keeps running and the next tick looks again.
  if (!dialog || !IsWindowEnabled(dialog)) return;
  // Stopped before the click so that no later tick presses OK again. The id is the one the system
  // chose for a timer without a window.
  KillTimer(nullptr, idEvent);
  // Read while the modal loop still runs, since the owner is enabled again when the dialog ends.
  g_pProbe->ownerDisabled = !IsWindowEnabled(g_pProbe->owner);
  // Posted, so that this callback returns to the modal loop before the click ends the dialog.
  PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

TEST(ModalDialog, ATimerRunsInsideTheLoopWhileTheOwnerIsDisabled) {
  HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  ModalProbe probe;
  probe.owner = owner;
  g_pProbe = &probe;
  CTemplateBuilder t = SmallDialog();
  Log log;
  SetTimer(nullptr, 0, 10, ClickOkWhenUp);
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.Get(), owner, LoggingProc, reinterpret_cast<LPARAM>(&log)), IDOK);
  EXPECT_TRUE(probe.ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_GE(probe.ticks, 1);
  g_pProbe = nullptr;
  DestroyWindow(owner);
}

// The scenario below clicks this control by its number, "click 104", so the two must change
// together.
constexpr WORD kAsk = 104;

// Whether the asking dialog was disabled while its message box was up, and enabled after.
struct AskingSeen {
  bool bAsking = false;
  bool bDisabledWhileAsking = false;
  bool bEnabledAfter = false;
} g_asking;

// Asks with a message box owned by the dialog and ends with the answer.
INT_PTR CALLBACK AskingProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM) {
  if (uMsg == WM_INITDIALOG) return TRUE;
  // The box disables its owner from inside the MessageBoxA call below, so this procedure is
  // entered again while bAsking is set. A zero wParam means the dialog is being disabled.
  if (uMsg == WM_ENABLE && !wParam && g_asking.bAsking) g_asking.bDisabledWhileAsking = true;
  if (uMsg == WM_COMMAND && LOWORD(wParam) == kAsk) {
    g_asking.bAsking = true;
    // Waits for the answer and keeps it in the dialog's own storage until OK is clicked.
    SetWindowLongPtrA(hDlg, DWLP_USER, MessageBoxA(hDlg, "続けますか?", "nested", MB_YESNO | MB_ICONQUESTION));
    g_asking.bAsking = false;
    g_asking.bEnabledAfter = IsWindowEnabled(hDlg) != FALSE;
    return TRUE;
  }
  if (uMsg == WM_COMMAND && LOWORD(wParam) == IDOK) {
    // Ends with the kept answer instead of IDOK, so the test sees the nested box's IDYES as the
    // outer dialog's result.
    EndDialog(hDlg, GetWindowLongPtrA(hDlg, DWLP_USER));
    return TRUE;
  }
  return FALSE;
}

TEST(ModalDialog, ANestedMessageBoxDisablesTheDialogUntilItIsAnswered) {
  CTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 120, 60, u"asking");
  t.Item(0x80, BS_PUSHBUTTON | WS_TABSTOP, kAsk, 5, 5, 50, 14, u"ask")
      .Item(0x80, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 60, 5, 50, 14, u"OK");
  g_asking = AskingSeen{};
  auto ask = [&] { return static_cast<int>(DialogBoxIndirectParamA(nullptr, t.Get(), nullptr, AskingProc, 0)); };
  int nResult = 0;
  // The second "expect caption asking" shows the box gone and the dialog back on top before OK is
  // clicked.
  EXPECT_TRUE(Played("asking",
                     {"expect caption asking", "click 104", "expect caption nested", "expect owner asking",
                      "answer yes", "expect caption asking", "ok"},
                     ask, nResult));
  EXPECT_EQ(nResult, IDYES);
  EXPECT_TRUE(g_asking.bDisabledWhileAsking);
  EXPECT_TRUE(g_asking.bEnabledAfter);
}

}  // namespace
