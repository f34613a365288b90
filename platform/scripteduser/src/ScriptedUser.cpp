#include "ScriptedUser.h"

#include "ScenarioText.h"
#include "WindowQueries.h"

#include <commctrl.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

constexpr UINT kTickMilliseconds = 10;
// A safety net, not a wait: a step whose window never comes up ends the run instead of
// leaving the process in a modal loop.
constexpr int kTicksWithoutWindowLimit = 3000;
constexpr int kMessageTextId = 0xFFFF;
constexpr int kMessageIconId = 0x440;
constexpr int kColorDefineCustom = 0x2cf;
constexpr int kColorRed = 0x2c2;
constexpr int kFontFace = 0x470;
constexpr int kFontSize = 0x472;
constexpr int kFileName = 0x47c;

thread_local ScriptedUser *t_pRunning = nullptr;

bool ParseNumber(const std::string &strWord, long &nValue) {
  if (strWord.empty()) return false;
  errno = 0;
  char *pEnd = nullptr;
  nValue = std::strtol(strWord.c_str(), &pEnd, 0);
  return errno == 0 && *pEnd == '\0';
}

bool IsResultCheck(const ScenarioStep &step) {
  return step.words.size() >= 2 && step.words[0] == "expect" && step.words[1] == "result";
}

std::string Quoted(const std::string &strUtf8) { return "\"" + strUtf8 + "\""; }

struct ButtonName {
  const char *pszName;
  int nId;
};
const ButtonName kButtons[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
                               {"ignore", IDIGNORE}, {"yes", IDYES},     {"no", IDNO}};

struct IconName {
  const char *pszName;
  LPCSTR pszIcon;
};
const IconName kIcons[] = {{"information", IDI_INFORMATION},
                           {"warning", IDI_WARNING},
                           {"error", IDI_ERROR},
                           {"question", IDI_QUESTION}};

}  // namespace

ScriptedUser::ScriptedUser(Scenario scenario) : m_scenario(std::move(scenario)) {}

ScriptedUser::~ScriptedUser() {
  if (m_idTimer) KillTimer(nullptr, m_idTimer);
  if (t_pRunning == this) t_pRunning = nullptr;
}

bool ScriptedUser::Start() {
  if (t_pRunning || m_idTimer) return false;
  m_idTimer = SetTimer(nullptr, 0, kTickMilliseconds, OnTimer);
  if (!m_idTimer) return false;
  t_pRunning = this;
  return true;
}

// No exception leaves for the modal loop that called us.
void CALLBACK ScriptedUser::OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD) {
  ScriptedUser *pUser = t_pRunning;
  if (!pUser || pUser->m_idTimer != idEvent) return;
  try {
    pUser->Tick();
  } catch (...) {
    pUser->m_strFailure = pUser->m_scenario.strName + ": the scripted user failed inside a step";
  }
}

void ScriptedUser::Tick() {
  if (m_bInTick) return;
  m_bInTick = true;
  struct Leave {
    bool &bFlag;
    ~Leave() { bFlag = false; }
  } leave{m_bInTick};

  if (!m_strFailure.empty()) {
    CloseWhatIsUp();
    return;
  }
  bool bAnyHidden = false;
  HWND hTop = FindWindowThatIsUp(bAnyHidden);
  // What is left checks the result, which comes once every window is closed.
  if (m_nNext == m_scenario.steps.size() || IsResultCheck(m_scenario.steps[m_nNext])) {
    if (!hTop) return;
    if (m_scenario.steps.empty())
      m_strFailure = m_scenario.strName + ": the scenario has no steps and a window is up";
    else
      Fail(m_scenario.steps[m_nNext == m_scenario.steps.size() ? m_nNext - 1 : m_nNext],
           "a window is still up: " + Quoted(Utf8FromAnsi(TextOf(hTop))));
    CloseWhatIsUp();
    return;
  }
  const ScenarioStep &step = m_scenario.steps[m_nNext];
  if (!hTop) {
    if (++m_nTicksWithoutWindow > kTicksWithoutWindowLimit) Fail(step, "no window came up for this step");
    return;
  }
  m_nTicksWithoutWindow = 0;
  if (Perform(step, hTop) == Outcome::Done) ++m_nNext;
}

void ScriptedUser::CloseWhatIsUp() {
  bool bAnyHidden = false;
  if (HWND hTop = FindWindowThatIsUp(bAnyHidden)) PostMessageA(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
}

ScriptedUser::Outcome ScriptedUser::Fail(const ScenarioStep &step, const std::string &strMessage) {
  if (m_strFailure.empty())
    m_strFailure = m_scenario.strName + ":" + std::to_string(step.nLine) + ": " + strMessage;
  return Outcome::Failed;
}

bool ScriptedUser::Finish(int nResult) {
  if (m_idTimer) KillTimer(nullptr, m_idTimer);
  m_idTimer = 0;
  if (t_pRunning == this) t_pRunning = nullptr;
  for (; m_strFailure.empty() && m_nNext < m_scenario.steps.size(); ++m_nNext) {
    const ScenarioStep &step = m_scenario.steps[m_nNext];
    long nExpected = 0;
    if (step.words.size() != 3 || step.words[0] != "expect" || step.words[1] != "result" ||
        !ParseNumber(step.words[2], nExpected)) {
      Fail(step, "the windows closed before this step");
      break;
    }
    if (nExpected != nResult)
      Fail(step, "expected the result " + std::to_string(nExpected) + ", got " + std::to_string(nResult));
  }
  return m_strFailure.empty();
}

ScriptedUser::Outcome ScriptedUser::Perform(const ScenarioStep &step, HWND hTop) {
  const std::vector<std::string> &w = step.words;
  const std::string &verb = w[0];
  auto need = [&](size_t nWords) { return w.size() == nWords; };
  auto bad = [&]() { return Fail(step, "malformed step (see the scenario format)"); };

  // The control a step names, or a failure naming it.
  HWND hControl = nullptr;
  auto control = [&](const std::string &strId, bool bToActOn) -> bool {
    long nId = 0;
    if (!ParseNumber(strId, nId)) {
      Fail(step, "no control id: " + Quoted(strId));
      return false;
    }
    hControl = FindVisibleControl(hTop, static_cast<int>(nId));
    if (!hControl) {
      Fail(step, "no visible control " + strId + " in " + Quoted(Utf8FromAnsi(TextOf(hTop))));
      return false;
    }
    if (bToActOn && !IsEnabledUpTo(hControl, hTop)) {
      Fail(step, "control " + strId + " is disabled");
      return false;
    }
    return true;
  };
  auto click = [&](int nId) -> Outcome {
    if (!control(std::to_string(nId), true)) return Outcome::Failed;
    PostMessageA(hControl, BM_CLICK, 0, 0);
    return Outcome::Done;
  };
  auto expectEqual = [&](const std::string &strWhat, const std::string &strExpected,
                         const std::string &strActual) -> Outcome {
    if (strExpected == strActual) return Outcome::Done;
    return Fail(step, "expected " + strWhat + " " + Quoted(strExpected) + ", got " + Quoted(strActual));
  };

  if (verb == "click" && need(2)) {
    if (!control(w[1], true)) return Outcome::Failed;
    PostMessageA(hControl, BM_CLICK, 0, 0);
    return Outcome::Done;
  }
  if ((verb == "ok" || verb == "cancel") && need(1)) return click(verb == "ok" ? IDOK : IDCANCEL);
  if (verb == "close" && need(1)) {
    PostMessageA(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
    return Outcome::Done;
  }
  if (verb == "key" && need(2) && (w[1] == "esc" || w[1] == "enter")) {
    HWND hFocus = GetFocus();
    if (!hFocus || (hFocus != hTop && !IsChild(hTop, hFocus))) hFocus = hTop;
    PostMessageA(hFocus, WM_KEYDOWN, w[1] == "esc" ? VK_ESCAPE : VK_RETURN, 1);
    return Outcome::Done;
  }
  if (verb == "tab" && need(2)) {
    long nPage = 0;
    if (!ParseNumber(w[1], nPage)) return bad();
    if (!IsSheet(hTop)) return Fail(step, "the window that is up is no property sheet");
    HWND hTab = GetDlgItem(hTop, 0x3020);
    long nCount = static_cast<long>(SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0));
    if (nPage < 0 || nPage >= nCount) return Fail(step, "the sheet has no page " + w[1]);
    if (!IsEnabledUpTo(hTab, hTop)) return Fail(step, "the tabs are disabled");
    PostMessageA(hTop, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    return Outcome::Done;
  }
  if (verb == "type" && need(3)) {
    for (unsigned char ch : w[2])
      if (ch < 0x20 || ch > 0x7E) return Fail(step, "only ASCII can be typed; use set for other text");
    if (!control(w[1], true)) return Outcome::Failed;
    SetFocus(hControl);
    SendMessageA(hControl, EM_SETSEL, 0, -1);
    for (unsigned char ch : w[2]) SendMessageA(hControl, WM_CHAR, ch, 1);
    return Outcome::Done;
  }
  if (verb == "set" && need(3)) {
    if (!control(w[1], true)) return Outcome::Failed;
    std::string strText = AnsiFromUtf8(w[2]);
    SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strText.c_str()));
    return Outcome::Done;
  }
  if (verb == "pick" && need(4)) {
    if (!control(w[1], true)) return Outcome::Failed;
    bool bCombo = IsClass(hControl, "ComboBox");
    if (!bCombo && !IsClass(hControl, "ListBox")) return Fail(step, "control " + w[1] + " is no combo or list box");
    UINT nGetCount = bCombo ? CB_GETCOUNT : LB_GETCOUNT;
    long nCount = static_cast<long>(SendMessageA(hControl, nGetCount, 0, 0));
    long nIndex = -1;
    long nValue = 0;
    if (w[2] == "index") {
      if (!ParseNumber(w[3], nValue)) return bad();
      if (nValue >= 0 && nValue < nCount) nIndex = nValue;
    } else if (w[2] == "text") {
      std::string strWanted = AnsiFromUtf8(w[3]);
      for (long i = 0; i < nCount && nIndex < 0; ++i) {
        UINT nLenMsg = bCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
        long nLength = static_cast<long>(SendMessageA(hControl, nLenMsg, static_cast<WPARAM>(i), 0));
        if (nLength < 0) continue;
        std::string strItem(static_cast<size_t>(nLength) + 1, '\0');
        SendMessageA(hControl, bCombo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(strItem.data()));
        strItem.resize(static_cast<size_t>(nLength));
        if (strItem == strWanted) nIndex = i;
      }
    } else if (w[2] == "data") {
      if (!ParseNumber(w[3], nValue)) return bad();
      for (long i = 0; i < nCount && nIndex < 0; ++i)
        if (static_cast<long>(SendMessageA(hControl, bCombo ? CB_GETITEMDATA : LB_GETITEMDATA,
                                           static_cast<WPARAM>(i), 0)) == nValue)
          nIndex = i;
    } else {
      return bad();
    }
    if (nIndex < 0) return Fail(step, "control " + w[1] + " has no such item");
    SendMessageA(hControl, bCombo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    // Selecting with the mouse notifies the parent; setting the selection does not.
    bool bNotify = bCombo || (GetWindowLongA(hControl, GWL_STYLE) & LBS_NOTIFY);
    if (bNotify)
      PostMessageA(GetParent(hControl), WM_COMMAND,
                   MAKEWPARAM(GetDlgCtrlID(hControl), bCombo ? CBN_SELCHANGE : LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(hControl));
    return Outcome::Done;
  }
  if (verb == "answer" && need(2)) {
    if (!IsMessageBox(hTop)) return Fail(step, "the window that is up is no message box");
    for (const ButtonName &button : kButtons)
      if (w[1] == button.pszName) return click(button.nId);
    return bad();
  }
  if (verb == "color" && need(4)) {
    long anRgb[3];
    for (int i = 0; i < 3; ++i)
      if (!ParseNumber(w[1 + static_cast<size_t>(i)], anRgb[i]) || anRgb[i] < 0 || anRgb[i] > 255) return bad();
    if (!FindVisibleControl(hTop, kColorRed)) {
      if (!control(std::to_string(kColorDefineCustom), true)) return Outcome::Failed;
      SendMessageA(hControl, BM_CLICK, 0, 0);
    }
    for (int i = 0; i < 3; ++i) {
      if (!control(std::to_string(kColorRed + i), true)) return Outcome::Failed;
      std::string strValue = std::to_string(anRgb[i]);
      SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strValue.c_str()));
    }
    return click(IDOK);
  }
  if (verb == "font" && need(3)) {
    long nPoints = 0;
    if (!ParseNumber(w[2], nPoints) || nPoints <= 0) return bad();
    if (!control(std::to_string(kFontFace), true)) return Outcome::Failed;
    std::string strFace = AnsiFromUtf8(w[1]);
    LRESULT nIndex = SendMessageA(hControl, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(strFace.c_str()));
    if (nIndex == CB_ERR) return Fail(step, "the font dialog lists no face " + Quoted(w[1]));
    SendMessageA(hControl, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    SendMessageA(hTop, WM_COMMAND, MAKEWPARAM(kFontFace, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hControl));
    if (!control(std::to_string(kFontSize), true)) return Outcome::Failed;
    std::string strSize = std::to_string(nPoints);
    SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strSize.c_str()));
    SendMessageA(hTop, WM_COMMAND, MAKEWPARAM(kFontSize, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(hControl));
    return click(IDOK);
  }
  if (verb == "file" && need(2)) {
    if (!control(std::to_string(kFileName), true)) return Outcome::Failed;
    std::string strPath = AnsiFromUtf8(w[1]);
    SendMessageA(hControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strPath.c_str()));
    return click(IDOK);
  }
  if (verb != "expect" || w.size() < 2) return bad();

  const std::string &what = w[1];
  if (what == "caption" && need(3)) return expectEqual("the caption", w[2], Utf8FromAnsi(TextOf(hTop)));
  if (what == "message" && need(3)) {
    if (!IsMessageBox(hTop)) return Fail(step, "the window that is up is no message box");
    return expectEqual("the message", w[2], Utf8FromAnsi(TextOf(GetDlgItem(hTop, kMessageTextId))));
  }
  if (what == "icon" && need(3)) {
    if (!IsMessageBox(hTop)) return Fail(step, "the window that is up is no message box");
    HWND hIcon = GetDlgItem(hTop, kMessageIconId);
    HICON hShown = hIcon && IsWindowVisible(hIcon)
                       ? reinterpret_cast<HICON>(SendMessageA(hIcon, STM_GETICON, 0, 0))
                       : nullptr;
    std::string strShown = "none";
    for (const IconName &icon : kIcons)
      if (hShown && hShown == LoadIconA(nullptr, icon.pszIcon)) strShown = icon.pszName;
    return expectEqual("the icon", w[2], strShown);
  }
  if (what == "tab" && need(3)) {
    if (!IsSheet(hTop)) return Fail(step, "the window that is up is no property sheet");
    long nTab = static_cast<long>(SendMessageA(GetDlgItem(hTop, 0x3020), TCM_GETCURSEL, 0, 0));
    return expectEqual("the page", w[2], std::to_string(nTab));
  }
  if (w.size() < 3 || !control(w[2], false)) return w.size() < 3 ? bad() : Outcome::Failed;
  bool bCombo = IsClass(hControl, "ComboBox");
  if (what == "text" && need(4)) return expectEqual("the text", w[3], Utf8FromAnsi(TextOf(hControl)));
  if (what == "check" && need(4))
    return expectEqual("the check state", w[3], std::to_string(SendMessageA(hControl, BM_GETCHECK, 0, 0)));
  if (what == "enabled" && need(4))
    return expectEqual("enabled", w[3], IsEnabledUpTo(hControl, hTop) ? "1" : "0");
  if (what == "focus" && need(3)) {
    HWND hFocus = GetFocus();
    if (hFocus == hControl || (hFocus && IsChild(hControl, hFocus))) return Outcome::Done;
    return Fail(step, "the focus is not on control " + w[2]);
  }
  if (what == "selection" && need(4))
    return expectEqual("the selection", w[3],
                       std::to_string(static_cast<long>(SendMessageA(hControl, bCombo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0))));
  if (what == "count" && need(4))
    return expectEqual("the item count", w[3],
                       std::to_string(static_cast<long>(SendMessageA(hControl, bCombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0))));
  long nIndex = 0;
  if ((what == "item" || what == "data") && need(5) && ParseNumber(w[3], nIndex)) {
    if (what == "data")
      return expectEqual("the item data", w[4],
                         std::to_string(static_cast<long>(SendMessageA(hControl, bCombo ? CB_GETITEMDATA : LB_GETITEMDATA,
                                                                       static_cast<WPARAM>(nIndex), 0))));
    long nLength = static_cast<long>(SendMessageA(hControl, bCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                                                  static_cast<WPARAM>(nIndex), 0));
    if (nLength < 0) return Fail(step, "control " + w[2] + " has no item " + w[3]);
    std::string strItem(static_cast<size_t>(nLength) + 1, '\0');
    SendMessageA(hControl, bCombo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(nIndex),
                 reinterpret_cast<LPARAM>(strItem.data()));
    strItem.resize(static_cast<size_t>(nLength));
    return expectEqual("the item", w[4], Utf8FromAnsi(strItem));
  }
  return bad();
}
