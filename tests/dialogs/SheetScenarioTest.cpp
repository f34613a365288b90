// The test sheet driven by scenarios: pages made on first show, checks on leaving a page and
// on OK, and the order of the notifications the pages get.
#include <gtest/gtest.h>

#include "ScenarioPlay.h"
#include "TestSheet.h"

#include <string>
#include <vector>

namespace {

// One run of the sheet: the scenario, the page it opens on, and the exact log the pages must
// leave, refused attempts included.
struct SheetCase {
  const char *pszFile;
  UINT nStartPage;
  int nResult;
  CNotificationLog expected;
};

// Every row holds for the real sheet under Wine and for the stand-in alike: no known difference.
const SheetCase kSheetCases[] = {
    {"sheet-order.txt", 0, IDOK,
     {"initdialog 0", "setactive 0", "killactive 0 refused", "killactive 0", "initdialog 1", "setactive 1",
      "killactive 1", "apply 0", "apply 1"}},
    {"sheet-ok-validation.txt", 0, IDOK,
     {"initdialog 0", "setactive 0", "killactive 0 refused", "killactive 0", "apply 0"}},
    {"sheet-second-page-check.txt", 0, IDOK,
     {"initdialog 0", "setactive 0", "killactive 0", "initdialog 1", "setactive 1", "killactive 1 refused",
      "killactive 1", "setactive 0", "killactive 0", "apply 0", "apply 1"}},
    {"sheet-cancel.txt", 0, IDCANCEL,
     {"initdialog 0", "setactive 0", "killactive 0", "initdialog 1", "setactive 1", "querycancel 1", "reset 0",
      "reset 1"}},
    {"sheet-esc.txt", 0, IDCANCEL, {"initdialog 0", "setactive 0", "querycancel 0", "reset 0"}},
    {"sheet-close.txt", 0, IDCANCEL, {"initdialog 0", "setactive 0", "querycancel 0", "reset 0"}},
    {"sheet-start-page.txt", 1, IDOK, {"initdialog 1", "setactive 1", "killactive 1", "apply 1"}},
};

// The rows share some rules. A page gets initdialog once, on first show, and a page never shown
// gets neither apply nor reset. OK sends killactive to the active page, and apply follows only
// when it is not refused. Cancelling asks the active page alone, without killactive, then resets
// each page that was made.
TEST(SheetScenario, NotificationOrder) {
  for (const SheetCase &c : kSheetCases) {
    // Declared before the sheet, so it outlives the pages that keep a pointer to it.
    CNotificationLog log;
    CTestSheet sheet(&log, c.nStartPage);
    ScenarioOutcome outcome = PlayScenario(c.pszFile, [&] { return sheet.DoModal(); });
    EXPECT_EQ(outcome.strFailure, "") << c.pszFile;
    EXPECT_EQ(outcome.nResult, c.nResult) << c.pszFile;
    EXPECT_EQ(log, c.expected) << c.pszFile;
  }
}

// The members are read after DoModal has returned, when the windows are gone and only the
// exchanged values remain.
TEST(SheetScenario, MembersComeBackFromTheShownPagesOnly) {
  CNotificationLog log;
  CTestSheet sheet(&log);
  ScenarioOutcome outcome = PlayScenario("sheet-order.txt", [&] { return sheet.DoModal(); });
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(sheet.m_pageFirst.m_nNumber, 42);
  EXPECT_EQ(sheet.m_pageFirst.m_bCheck, 1);
  EXPECT_EQ(sheet.m_pageSecond.m_nSeason, 1);
  EXPECT_STREQ(sheet.m_pageSecond.m_strText, "秋");
  // Nested windows opened from a page belong to the sheet, the page's parent.
  EXPECT_NE(sheet.m_pageFirst.m_hOwnerAtInit, nullptr);
  // The null check before this keeps two null handles from passing as equal.
  EXPECT_EQ(sheet.m_pageFirst.m_hOwnerAtInit, sheet.m_pageFirst.m_hSheetAtInit);
  EXPECT_EQ(sheet.m_hWnd, nullptr);

  // This run never shows the second page, so no exchange touches its text and the value set
  // beforehand must remain.
  CNotificationLog logUnshown;
  CTestSheet sheetUnshown(&logUnshown);
  sheetUnshown.m_pageSecond.m_strText = "そのまま";
  outcome = PlayScenario("sheet-ok-validation.txt", [&] { return sheetUnshown.DoModal(); });
  ASSERT_EQ(outcome.strFailure, "");
  EXPECT_EQ(sheetUnshown.m_pageFirst.m_nNumber, 5);
  EXPECT_STREQ(sheetUnshown.m_pageSecond.m_strText, "そのまま");
}

// The pages are declared with IMPLEMENT_DYNCREATE, the sheet with IMPLEMENT_DYNAMIC. So the
// sheet's class can be found by name, yet creating it gives null, just as an unknown name does.
TEST(RuntimeClass, PagesAreCreatedByNameAndTheSheetIsNot) {
  CObject *pObject = CRuntimeClass::CreateObject("CTestSecondPage");
  ASSERT_NE(pObject, nullptr);
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CPropertyPage)));
  EXPECT_STREQ(pObject->GetRuntimeClass()->m_lpszClassName, "CTestSecondPage");
  // The caller owns what CreateObject returns.
  delete pObject;
  EXPECT_NE(CRuntimeClass::FromName("CTestSheet"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("CTestSheet"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

}  // namespace
