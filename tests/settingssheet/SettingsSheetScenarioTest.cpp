// The settings sheet on a chip text and a settings record, driven by the scripted user.
#include <gtest/gtest.h>

#include "win32util/FixedToday.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScenarioPlay.h"
#include "SettingsComparison.h"
#include "TempPath.h"
#include "dialogs/OrvoCalDxlSettingsSheet.h"
#include "settings/DefaultHolidays.h"

namespace {

CCalendarSettings Defaults() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

// The path of the long-path scenarios: 308 bytes, more than the path edit takes.
CString LongPath() {
  CString strPath = "C:";
  for (int i = 0; i < 60; ++i) {
    CString strFolder;
    // Each folder adds five bytes, as in "\d007", so the length is 2 + 60 * 5 + 6 = 308.
    strFolder.Format("\\d%03d", i);
    strPath += strFolder;
  }
  return strPath + "\\x.bmp";
}

// The bitmap background, with a path of its own.
void UseLoadedBitmap(CCalendarSettings &settings) {
  settings.m_nBackground = 1;
  settings.m_strBitmapPath = "D:\\loaded.bmp";
}

// Removes the first rule equal to the word, as the Holiday page's Delete does.
void RemoveFirst(CCalendarSettings &settings, WORD wRule) {
  for (INT_PTR i = 0; i < settings.m_arrHolidays.GetSize(); ++i) {
    if (settings.m_arrHolidays[i] == wRule) {
      settings.m_arrHolidays.RemoveAt(i);
      // Stopping after the first match leaves later equal rules in place and avoids walking on
      // with indexes that RemoveAt has shifted.
      return;
    }
  }
  // The failure is recorded but does not stop the test; the settings stay as they were, and the
  // caller's comparison then runs against an unchanged list.
  ADD_FAILURE() << "no rule " << wRule;
}

// The sheet is built inside the callback, so it exists only while the scenario plays. DoEdit works
// on the caller's text and settings through the references, which is where the tests look for the
// result.
ScenarioOutcome PlayEdit(const char *pszScenario, CString &strText, CCalendarSettings &settings) {
  return PlayScenario(pszScenario, [&] {
    COrvoCalDxlSettingsSheet sheet(nullptr, 0);
    return sheet.DoEdit(strText, settings);
  });
}

class SettingsSheetTest : public testing::Test {
 protected:
  // Each test gets a fixture of its own, so the date is pinned before the test body runs and stays
  // pinned until it ends. Tests outside this fixture pin their own.
  FixedToday m_today{2026, 12, 18};
};

TEST_F(SettingsSheetTest, OkWithoutChangesGivesTheTextInTheGeneralPagesFormAndKeepsTheSettings) {
  struct Case {
    const char *pszText;
    const char *pszWritten;
  };
  // A memo after the count and a one-digit month are lost in the rewrite; "-2" is already in the
  // written form and returns unchanged.
  const Case aCases[] = {{"2003/1", "2003/01"}, {"", "0"}, {"+1 memo", "+1"}, {"-2", "-2"}};
  for (const Case &c : aCases) {
    CCalendarSettings source = Defaults();
    source.m_nWeekStart = 1;
    source.m_nColSpacing = 3;
    source.m_arrHolidays.Add(0x0000);
    CString strText = c.pszText;
    // The sheet edits this copy, and source stays untouched as the expected result for both
    // rounds.
    CCalendarSettings settings = source;
    const ScenarioOutcome run = PlayEdit("sheet-ok.txt", strText, settings);
    EXPECT_EQ(run.strFailure, "") << c.pszWritten;
    ASSERT_EQ(run.nResult, IDOK) << c.pszWritten;
    EXPECT_STREQ(strText, c.pszWritten);
    EXPECT_EQ(DiffSettings(settings, source), std::vector<std::string>{}) << c.pszWritten;

    // A second round over what the first gave changes nothing.
    ASSERT_EQ(PlayEdit("sheet-ok.txt", strText, settings).nResult, IDOK);
    EXPECT_STREQ(strText, c.pszWritten);
    EXPECT_EQ(DiffSettings(settings, source), std::vector<std::string>{}) << c.pszWritten;
  }
}

TEST_F(SettingsSheetTest, CancelAfterChangesLeavesTextAndSettingsAsTheyWere) {
  CString strText = "2003/1";
  CCalendarSettings settings = Defaults();
  const ScenarioOutcome run = PlayEdit("sheet-cancel-after-changes.txt", strText, settings);
  EXPECT_EQ(run.strFailure, "");
  EXPECT_EQ(run.nResult, IDCANCEL);
  EXPECT_STREQ(strText, "2003/1");
  // The settings started as defaults, so a fresh set of defaults serves as the state before the
  // sheet opened.
  EXPECT_EQ(DiffSettings(settings, Defaults()), std::vector<std::string>{});
}

// Scenarios that end with OK, and what the settings then hold.
TEST_F(SettingsSheetTest, PagesStoreWhatTheirControlsShow) {
  struct Case {
    const char *pszScenario;
    const char *pszText;
    // Shapes the record before the sheet opens. The plain function pointer accepts lambdas that
    // capture nothing, and named functions such as UseLoadedBitmap.
    void (*pfnPrepare)(CCalendarSettings &);
    // Applied to a copy of the prepared record, so it lists just the differences the scenario
    // should make; an empty body means that nothing may change.
    void (*pfnExpect)(CCalendarSettings &);
    // The chip text after OK, checked in each row even where the scenario is about another page.
    const char *pszWritten;
  };
  const Case aCases[] = {
      {"general-validation.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) { s.m_nColSpacing = 4; }, "2040/07"},
      {"general-month-13.txt", "2003/13", [](CCalendarSettings &) {}, [](CCalendarSettings &) {}, "2003/12"},
      {"general-relative.txt", "0", [](CCalendarSettings &) {}, [](CCalendarSettings &) {}, "-3"},
      {"appearance-shadow.txt", "0", [](CCalendarSettings &s) { s.m_nShadowDepth = -5; },
       [](CCalendarSettings &s) { s.m_nShadowDepth = 4; }, "0"},
      {"appearance-unticked.txt", "0", [](CCalendarSettings &s) { s.m_nShadowDepth = -5; },
       [](CCalendarSettings &s) { s.m_nShadowDepth = 0; }, "0"},
      {"appearance-browse-refused.txt", "0", [](CCalendarSettings &s) { s.m_nShadowDepth = 150; },
       [](CCalendarSettings &s) {
         // The record starts with a depth of 150 and ends with 5. Without a window the page hands
         // 150 back, so this result depends on the sheet really being shown.
         s.m_nShadowDepth = 5;
         s.m_nBackground = 1;
         s.m_strBitmapPath = "C:\\windows\\win.ini";
       },
       "0"},
      {"holiday-refusals.txt", "0", [](CCalendarSettings &s) { s.m_arrHolidays.Add(0x0100); },
       [](CCalendarSettings &s) { s.m_arrHolidays.RemoveAt(s.m_arrHolidays.GetUpperBound()); }, "0"},
      {"appearance-background.txt", "0", [](CCalendarSettings &s) {
         // No control stands for 5 or 7. On a page never shown such values come back as they are;
         // here the scenario works the controls, and both end as 1.
         s.m_nBackground = 5;
         s.m_nBitmapPlacement = 7;
       },
       [](CCalendarSettings &s) {
         s.m_nBackground = 1;
         s.m_nBitmapPlacement = 1;
       },
       "0"},
      {"styles.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) {
         // Stored values, not item positions: by the page's item tables, year style 4, month style
         // 6 and today style 5 are each item 3 of their lists.
         s.m_nYearStyle = 4;
         s.m_nMonthStyle = 6;
         s.m_nTitleAlign = 2;
         s.m_nTodayStyle = 5;
         // The rest day counts from 1 and the week start from 0, so 6 and 6 here are different
         // weekdays.
         s.m_nRestDay = 6;
         s.m_nWeekStart = 6;
       },
       "0"},
      {"law-and-era.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) {
         s.m_nHolidayCalendar = 1;
         s.m_bEraByDate = 1;
       },
       "0"},
      {"holiday-delete-keeps-boxes.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) {
         // Both boxes are expected to change along with the list, so deleting a rule must not
         // reset what the user ticked or unticked.
         s.m_bBridgeHolidays = 0;
         s.m_nHolidayCalendar = 1;
         RemoveFirst(s, 0x01EB);
         RemoveFirst(s, 0x0101);
       },
       "0"},
      {"holiday-equal-rules.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) {
         // Taking the rule out and adding it again leaves the count as it was but moves it to the
         // end: A, 0x0503, B becomes A, B, 0x0503.
         RemoveFirst(s, 0x0503);
         s.m_arrHolidays.Add(0x0503);
       },
       "0"},
      {"appearance-long-path-unused.txt", "0", [](CCalendarSettings &s) { s.m_strBitmapPath = LongPath(); },
       [](CCalendarSettings &) {}, "0"},
      {"sheet-ok.txt", "0",
       [](CCalendarSettings &s) {
         // Although the bitmap is in use and its path is longer than the edit takes, OK without
         // changes must return it whole and not cut to the edit's length.
         s.m_nBackground = 1;
         s.m_strBitmapPath = LongPath();
       },
       [](CCalendarSettings &) {}, "0"},
      {"appearance-long-path-switched-off.txt", "0", UseLoadedBitmap,
       [](CCalendarSettings &s) {
         // No path is set here, so the loaded "D:\loaded.bmp" must still be in the record once the
         // background is switched off.
         s.m_nBackground = 0;
         s.m_nBitmapPlacement = 2;
       },
       "0"},
      {"appearance-path-switched-off.txt", "0", UseLoadedBitmap,
       [](CCalendarSettings &s) {
         // Unlike the row above, a path of ordinary length is stored even though the bitmap is no
         // longer the background.
         s.m_nBackground = 0;
         s.m_strBitmapPath = "D:\\typed.bmp";
       },
       "0"},
      {"appearance-long-path-used.txt", "0", [](CCalendarSettings &s) { s.m_nBackground = 1; },
       [](CCalendarSettings &s) { s.m_strBitmapPath = "D:\\short.bmp"; }, "0"},
      {"lunar-style.txt", "0", [](CCalendarSettings &) {}, [](CCalendarSettings &s) { s.m_nLunarStyle = 3; }, "0"},
      {"holidays.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) {
         s.m_arrHolidays.RemoveAll();
         // The expected list is the defaults in their order without 0x01EB, then 0x0CC8, then
         // 0x01EB again at the end, so the order of the two Add calls below matters.
         for (HolidayRule w : g_awDefaultHolidays)
           if (w != 0x01EB) s.m_arrHolidays.Add(w);
         s.m_arrHolidays.Add(0x0CC8);
         s.m_arrHolidays.Add(0x01EB);
       },
       "0"},
  };
  for (const Case &c : aCases) {
    CCalendarSettings source = Defaults();
    c.pfnPrepare(source);
    CString strText = c.pszText;
    // The copy is taken after pfnPrepare has run, so the sheet and the later expectation start
    // from the same record.
    CCalendarSettings settings = source;
    const ScenarioOutcome run = PlayEdit(c.pszScenario, strText, settings);
    EXPECT_EQ(run.strFailure, "") << c.pszScenario;
    EXPECT_EQ(run.nResult, IDOK) << c.pszScenario;
    if (run.nResult != IDOK) continue;  // the next scenarios still run
    // Built from source, because settings already holds what the sheet stored and would be
    // compared with itself.
    CCalendarSettings expected = source;
    c.pfnExpect(expected);
    EXPECT_EQ(DiffSettings(settings, expected), std::vector<std::string>{}) << c.pszScenario;
    EXPECT_STREQ(strText, c.pszWritten) << c.pszScenario;
  }
}

TEST_F(SettingsSheetTest, CommonDialogsChangeOnlyTheirOwnFields) {
  // A file dialog can change the process's current directory, and relative paths elsewhere in the
  // program depend on it; it must be the same after the sheet as before.
  char achBefore[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, achBefore);
  const CCalendarSettings source = Defaults();
  CString strText = "0";
  CCalendarSettings stored = source;
  const ScenarioOutcome run = PlayEdit("common-dialogs.txt", strText, stored);
  EXPECT_EQ(run.strFailure, "");
  ASSERT_EQ(run.nResult, IDOK);
  char achAfter[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, achAfter);
  EXPECT_STREQ(achAfter, achBefore);

  // The font dialog may change fields beyond face, height, weight and effects.
  EXPECT_STREQ(stored.m_lfTitle.lfFaceName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(stored.m_lfTitle.lfHeight, -16);
  EXPECT_EQ(stored.m_lfTitle.lfWeight, source.m_lfTitle.lfWeight);
  EXPECT_EQ(stored.m_lfTitle.lfItalic, source.m_lfTitle.lfItalic);
  EXPECT_EQ(stored.m_lfTitle.lfUnderline, source.m_lfTitle.lfUnderline);
  EXPECT_EQ(stored.m_lfTitle.lfStrikeOut, source.m_lfTitle.lfStrikeOut);
  CCalendarSettings expected = source;
  // The whole font is taken from the result because the fields that matter were checked one by one
  // above; the comparison below then covers everything except the title font.
  expected.m_lfTitle = stored.m_lfTitle;
  expected.m_crTitle = RGB(255, 0, 0);
  expected.m_nBackground = 1;
  expected.m_strBitmapPath = "C:\\windows\\win.ini";
  expected.m_crSaturday = RGB(10, 20, 30);
  expected.m_crToday = RGB(40, 50, 60);
  expected.m_crHoliday = RGB(70, 80, 90);
  EXPECT_EQ(DiffSettings(stored, expected), std::vector<std::string>{});
}

// Browse moves the file dialog into a folder by its full path (the real dialog starts in the
// folder the program used last), then chooses a file there or is cancelled.
std::string BrowseIntoScenario(const std::filesystem::path &folder, bool bChoose) {
  std::string strFolder;
  // Backslashes are doubled for the quoted string in the script: C:\a is written as C:\\a. A path
  // with forward slashes goes through unchanged.
  for (char ch : folder.string()) strFolder += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
  // Cancel here closes the file dialog, not the sheet. Both variants go on to OK in the sheet, and
  // result 1 is IDOK.
  return "tab 1\nclick 1040\nclick 1042\nfolder \"" + strFolder + "\"\n" + (bChoose ? "file sky.bmp\n" : "cancel\n") +
         "ok\nexpect result 1\n";
}

TEST_F(SettingsSheetTest, BrowseThatMovesToAnotherFolderPutsTheCurrentDirectoryBack) {
  const std::filesystem::path folder = UniqueTempPath("browse", "");
  const std::filesystem::path pictures = folder / "pictures";
  std::filesystem::create_directories(pictures);
  // The temporary stream closes at the end of the statement, so a one-byte file is on disk before
  // the dialog looks for it.
  std::ofstream(pictures / "sky.bmp").put('\0');
  char achOriginal[MAX_PATH * 4] = "";
  ASSERT_GT(GetCurrentDirectoryA(sizeof achOriginal, achOriginal), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.string().c_str()));
  char achBefore[MAX_PATH * 4] = "";
  // The directory is read back instead of reusing the folder's own string, since the system may
  // spell the same path differently and the check below compares text.
  GetCurrentDirectoryA(sizeof achBefore, achBefore);
  for (bool bChoose : {true, false}) {
    const std::filesystem::path scenario = folder / "browse.txt";
    // The stream is destroyed at the end of this statement, which writes the script out before
    // PlayScenarioAt opens it.
    std::ofstream(scenario) << BrowseIntoScenario(pictures, bChoose);
    CString strText = "0";
    CCalendarSettings stored = Defaults();
    const ScenarioOutcome run = PlayScenarioAt(scenario.string(), [&] {
      COrvoCalDxlSettingsSheet sheet(nullptr, 0);
      return sheet.DoEdit(strText, stored);
    });
    EXPECT_EQ(run.strFailure, "") << "file chosen " << bChoose;
    EXPECT_EQ(run.nResult, IDOK) << "file chosen " << bChoose;
    char achAfter[MAX_PATH * 4] = "";
    GetCurrentDirectoryA(sizeof achAfter, achAfter);
    EXPECT_STREQ(achAfter, achBefore) << "file chosen " << bChoose;
    // Restored by hand even if the check has just failed, so the second round starts from the same
    // directory as the first.
    SetCurrentDirectoryA(achBefore);
    // The full path, in the platform's own form; nothing after Cancel.
    const std::string strPath = static_cast<LPCSTR>(stored.m_strBitmapPath);
    // "pictures/sky.bmp" has 8 + 1 + 7 = 16 characters, so the tail leaves out the temporary
    // folder, whose name varies; a shorter path is compared whole.
    const std::string strTail = strPath.size() > 16 ? strPath.substr(strPath.size() - 16) : strPath;
    if (bChoose) EXPECT_TRUE(strTail == "pictures/sky.bmp" || strTail == "pictures\\sky.bmp") << strPath;
    else EXPECT_EQ(strPath, "");
  }
  // The test has to leave the folder first, because Windows does not remove a directory that is a
  // process's current one.
  SetCurrentDirectoryA(achOriginal);
  std::filesystem::remove_all(folder);
}

// Heights that a damaged block brings: the dialogs show what their fields can hold, and OK and
// Cancel both close them.
TEST_F(SettingsSheetTest, BothFontDialogsOpenOnHeightsNoSizeFieldCanShow) {
  // LONG{} gives the list a single element type, as INT_MIN is an int and LONG need not be.
  // Negating INT_MIN overflows, INT_MIN + 1 is the lowest height whose negation still fits, and 1
  // and INT_MAX are positive heights.
  for (LONG nHeight : {LONG{INT_MIN}, LONG{INT_MIN + 1}, LONG{-1000000000}, LONG{INT_MAX}, LONG{1}}) {
    CCalendarSettings source = Defaults();
    source.m_lfTitle.lfHeight = nHeight;
    source.m_lfWeekday.lfHeight = nHeight;
    CString strText = "0";
    CCalendarSettings settings = source;
    const ScenarioOutcome run = PlayEdit("fonts-of-any-height.txt", strText, settings);
    EXPECT_EQ(run.strFailure, "") << nHeight;
    EXPECT_EQ(run.nResult, IDCANCEL) << nHeight;
  }
}

// The pages name another font than the sheet's frame, which the sheet measures them in; under
// Wine this also runs in a prefix where the two fonts differ (settings_sheet_pages_page_faces_only).
TEST(SettingsSheetPages, EveryControlOfTheSixPagesLiesInsideThePageArea) {
  // The pinned date and the text name the same month, May 2003.
  const FixedToday today(2003, 5, 1);
  CString strText = "2003/05";
  CCalendarSettings settings = Defaults();
  const ScenarioOutcome run = PlayEdit("sheet-pages-whole.txt", strText, settings);
  EXPECT_EQ(run.strFailure, "");
  EXPECT_EQ(run.nResult, IDCANCEL);
}

TEST(SettingsSheetLaterYears, TheCurrentMonthConfirmsFromTwoThousandThirty) {
  // With the text "0" the General page fills its fixed year and month from today, here 2031 and 5,
  // although they are not in use. OK must still go through and write "0", not a fixed month.
  const FixedToday today(2031, 5, 1);
  CString strText = "0";
  CCalendarSettings settings = Defaults();
  const ScenarioOutcome run = PlayEdit("general-disabled-edits.txt", strText, settings);
  EXPECT_EQ(run.strFailure, "");
  ASSERT_EQ(run.nResult, IDOK);
  EXPECT_STREQ(strText, "0");
}

}  // namespace
