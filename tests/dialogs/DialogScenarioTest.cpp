// The test dialog driven by scenarios: exchange, checks, nested windows, refusals.
#include <gtest/gtest.h>

#include "ScenarioPlay.h"
#include "ShownColour.h"
#include "TestDialog.h"

#include <cstring>
#include <string>

namespace {

ScenarioOutcome PlayDialog(const std::string &strFile, CTestDialog &dlg) {
  return PlayScenario(strFile, [&] { return dlg.DoModal(); });
}

// What OK reads back after each scenario, member by member.
struct ConfirmedCase {
  const char *pszFile;
  int nNumber;
  const char *pszDigits;
  int bCheck;
  int nRadio;
  int nCombo;
  DWORD_PTR dwListData;
  int nThrows;
};

const ConfirmedCase kConfirmedCases[] = {
    // typed, clicked and picked; 木 found by its text among the sorted items
    {"dialog-fill-and-ok.txt", 12, "123", 1, 2, 2, 4, 0},
    // each failed check shows its message and keeps the focus on its control
    {"dialog-validation.txt", 7, "99", 0, 1, -1, static_cast<DWORD_PTR>(-1), 0},
    // a handler's exception stays inside the dialog procedure
    {"dialog-throwing-handler.txt", 3, "", 0, 1, -1, static_cast<DWORD_PTR>(-1), 2},
};

TEST(DialogScenario, OkReadsBackWhatTheScenarioDid) {
  for (const ConfirmedCase &c : kConfirmedCases) {
    CTestDialog dlg;
    ScenarioOutcome outcome = PlayDialog(c.pszFile, dlg);
    EXPECT_EQ(outcome.strFailure, "") << c.pszFile;
    EXPECT_EQ(outcome.nResult, IDOK) << c.pszFile;
    EXPECT_EQ(dlg.m_nNumber, c.nNumber) << c.pszFile;
    EXPECT_STREQ(dlg.m_strDigits, c.pszDigits) << c.pszFile;
    EXPECT_EQ(dlg.m_bCheck, c.bCheck) << c.pszFile;
    EXPECT_EQ(dlg.m_nRadio, c.nRadio) << c.pszFile;
    EXPECT_EQ(dlg.m_nCombo, c.nCombo) << c.pszFile;
    EXPECT_EQ(dlg.m_dwListData, c.dwListData) << c.pszFile;
    EXPECT_EQ(dlg.m_nThrows, c.nThrows) << c.pszFile;
    EXPECT_EQ(dlg.m_listWeekdays.m_hWnd, nullptr) << c.pszFile;  // let go with its dialog
  }
}

TEST(DialogScenario, EscCloseBoxAndCancelEndWithCancel) {
  for (const char *pszFile : {"dialog-esc.txt", "dialog-close.txt", "dialog-cancel.txt"}) {
    CTestDialog dlg;
    dlg.m_nNumber = 99;  // out of range: cancelling never checks
    ScenarioOutcome outcome = PlayDialog(pszFile, dlg);
    EXPECT_EQ(outcome.strFailure, "") << pszFile;
    EXPECT_EQ(outcome.nResult, IDCANCEL) << pszFile;
    EXPECT_EQ(dlg.m_nNumber, 99) << pszFile;
  }
}

TEST(DialogScenario, MessageBoxIsOwnedByTheDialogAndCaptionedWithTheApplication) {
  CTestDialog dlg;
  ScenarioOutcome outcome = PlayDialog("dialog-message.txt", dlg);
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(dlg.m_nAnswer, IDNO);
  EXPECT_NE(dlg.m_hAskOwner, nullptr);
  EXPECT_EQ(dlg.m_hAskOwner, dlg.m_hDialogAtAsk);
  EXPECT_STREQ(AfxGetAppName(), "dialog_tests");
}

TEST(DialogScenario, CommonDialogsGiveWhatWasChosen) {
  CTestDialog dlg;
  ScenarioOutcome outcome = PlayDialog("dialog-common.txt", dlg);
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(Shown(dlg.m_crColor), Shown(RGB(10, 20, 30)));
  EXPECT_STREQ(dlg.m_lf.lfFaceName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(dlg.m_lf.lfHeight, -16);
  EXPECT_STREQ(dlg.m_strPath, "C:\\windows\\win.ini");
}

// A step that cannot be carried out ends the run, names its line and closes what is up.
TEST(DialogScenario, StepsThatCannotBeCarriedOutNameTheirLine) {
  struct Case {
    const char *pszFile;
    const char8_t *pszFailure;
  };
  const Case cases[] = {
      {"dialog-disabled.txt", u8":1: control 2014 is disabled"},
      {"dialog-disabled-later.txt", u8":4: control 2003 is disabled"},
      {"dialog-no-control.txt", u8":2: no visible control 4242 in \"試験ダイアログ\""},
      {"dialog-wrong-expectation.txt", u8":1: expected the text \"6\", got \"5\""},
      {"dialog-left-open.txt", u8":1: a window is still up: \"試験ダイアログ\""},
      {"dialog-not-a-box.txt", u8":1: the window that is up is no message box"},
  };
  for (const Case &c : cases) {
    CTestDialog dlg;
    ScenarioOutcome outcome = PlayDialog(c.pszFile, dlg);
    EXPECT_EQ(outcome.strFailure, ScenarioPath(c.pszFile) + Utf8(c.pszFailure));
    EXPECT_EQ(outcome.nResult, IDCANCEL) << c.pszFile;
  }
}

// A line that is no step stops the run before the dialog is made.
TEST(DialogScenario, LinesThatAreNoStepsOpenNoWindow) {
  struct Case {
    const char *pszFile;
    const char *pszFailure;
  };
  const Case cases[] = {
      {"dialog-malformed.txt", ":2: malformed step (see the scenario format)"},
      {"dialog-unknown-verb.txt", ":1: no such step: \"dance\""},
      // compared modulo 65536, this one pressed OK
      {"dialog-id-too-large.txt", ":2: no control id (1 to 65535, decimal or 0x hexadecimal): \"65537\""},
  };
  for (const Case &c : cases) {
    bool bRan = false;
    ScenarioOutcome outcome = PlayScenario(c.pszFile, [&] {
      bRan = true;
      return IDCANCEL;
    });
    EXPECT_EQ(outcome.strFailure, ScenarioPath(c.pszFile) + c.pszFailure);
    EXPECT_FALSE(bRan) << c.pszFile;
  }
}

TEST(DialogScenario, ControlIdsAreDecimalOrHexadecimal) {
  CTestDialog dlg;
  ScenarioOutcome outcome = PlayDialog("dialog-control-ids.txt", dlg);
  EXPECT_EQ(outcome.strFailure, "");
  EXPECT_EQ(outcome.nResult, IDOK);
  EXPECT_EQ(dlg.m_bCheck, 1);
}

}  // namespace
