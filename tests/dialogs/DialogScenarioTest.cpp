// The test dialog driven by scenarios: exchange, checks, nested windows, refusals.
#include <gtest/gtest.h>

#include "ScenarioPlay.h"
#include "TestDialog.h"

#include <cstring>
#include <string>

namespace {

ScenarioOutcome PlayDialog(const std::string &strFile, CTestDialog &dlg) {
  return PlayScenario(strFile, [&] { return dlg.DoModal(); });
}

TEST(DialogScenario, FillsTypesPicksAndReadsBack) {
  CTestDialog dlg;
  ScenarioOutcome outcome = PlayDialog("dialog-fill-and-ok.txt", dlg);
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(outcome.nResult, IDOK);
  EXPECT_EQ(dlg.m_nNumber, 12);
  EXPECT_STREQ(dlg.m_strDigits, "123");
  EXPECT_EQ(dlg.m_bCheck, 1);
  EXPECT_EQ(dlg.m_nRadio, 2);
  EXPECT_EQ(dlg.m_nCombo, 2);
  EXPECT_EQ(dlg.m_dwListData, 4u);  // 木, found by its text among the sorted items
  EXPECT_EQ(dlg.m_listWeekdays.m_hWnd, nullptr);  // let go with its dialog
}

TEST(DialogScenario, FailedChecksShowTheirMessageAndKeepTheFocus) {
  CTestDialog dlg;
  ScenarioOutcome outcome = PlayDialog("dialog-validation.txt", dlg);
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(outcome.nResult, IDOK);
  EXPECT_EQ(dlg.m_nNumber, 7);
  EXPECT_STREQ(dlg.m_strDigits, "99");
}

TEST(DialogScenario, ExceptionsOfHandlersDoNotLeaveTheDialogProcedure) {
  CTestDialog dlg;
  ScenarioOutcome outcome = PlayDialog("dialog-throwing-handler.txt", dlg);
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(dlg.m_nThrows, 2);
  EXPECT_EQ(dlg.m_nNumber, 3);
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
  EXPECT_EQ(dlg.m_crColor, RGB(10, 20, 30));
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
      {"dialog-malformed.txt", u8":2: malformed step (see the scenario format)"},
      {"dialog-unknown-verb.txt", u8":1: malformed step (see the scenario format)"},
  };
  for (const Case &c : cases) {
    CTestDialog dlg;
    ScenarioOutcome outcome = PlayDialog(c.pszFile, dlg);
    EXPECT_EQ(outcome.strFailure, ScenarioPath(c.pszFile) + Utf8(c.pszFailure));
    EXPECT_EQ(outcome.nResult, IDCANCEL) << c.pszFile;
  }
}

}  // namespace
