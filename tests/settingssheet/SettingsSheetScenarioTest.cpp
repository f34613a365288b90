// The settings sheet through EditHelper, as a host opens it, driven by the scripted user.
#include <gtest/gtest.h>

#include <FixedToday.h>

#include <cstring>

#include "EditRecordBlocks.h"
#include "ScenarioPlay.h"
#include "SettingsComparison.h"
#include "plugin/Exports.h"
#include "settings/DefaultHolidays.h"

namespace {

// Runs EditHelper on a host's edit record while a scenario file plays the user, then checks the
// result code and the record. The record carries two global memory blocks, the chip's text and the
// settings stream, each with its length. Tests build them with MakeTextBlock and MakeStreamBlock,
// call PlayEdit, read the outcome with BlockText and RecordSettings, and release the blocks with
// FreeRecord. The fixture fixes the date, because the general page depends on the current month.
CCalendarSettings Defaults() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

// Saves the settings to a stream and copies it into a global block. The length goes out through
// pcbData, so that a caller can fill the record's handle and size together.
HGLOBAL MakeStreamBlock(CCalendarSettings settings, DWORD *pcbData) {
  const std::vector<BYTE> abStream = SaveStream(settings);
  *pcbData = static_cast<DWORD>(abStream.size());
  return MakeHostBlock(abStream.data(), abStream.size());
}

// The settings of the record's new stream, read over the defaults.
CCalendarSettings RecordSettings(const HostEditData &data) {
  // Loading over the defaults means that a field the stream does not supply keeps its default
  // value.
  CCalendarSettings settings = Defaults();
  std::vector<BYTE> abStream = BlockBytes(data.hData);
  // Cuts the bytes to the length the record declares, since a global block may be larger than what
  // was asked for.
  abStream.resize(data.cbData);
  // The file reads straight from the vector's buffer and does not own it, so abStream has to
  // outlive it.
  CMemFile file(abStream.data(), static_cast<UINT>(abStream.size()), 0);
  // A fatal ASSERT cannot be used in a function that returns a value. After a failed load the
  // settings are still returned, and the caller's comparison runs on them.
  EXPECT_GT(settings.Load(&file), 0);
  return settings;
}

// What one played scenario leaves behind. The -1 is neither IDOK nor IDCANCEL, and an empty
// strFailure means that the script met no trouble.
struct EditRun {
  int nResult = -1;
  std::string strFailure;
};

// Plays the named scenario around one EditHelper call. pData is passed on as it is, null included,
// and EditHelper changes the caller's record in place.
EditRun PlayEdit(const char *pszScenario, HostEditData *pData) {
  const ScenarioOutcome outcome = PlayScenario(pszScenario, [&] { return EditHelper(nullptr, pData); });
  return {outcome.nResult, outcome.strFailure};
}

class SettingsSheetTest : public testing::Test {
 protected:
  // Built anew before each test body and destroyed after it, so the tests of this fixture all run
  // in December 2026.
  FixedToday m_today{2026, 12, 18};
};

TEST_F(SettingsSheetTest, OkWithoutChangesRewritesBothBlocksInTheGeneralPagesForm) {
  struct Case {
    const char *pszText;  // null: no text block
    bool bData;
    const char *pszWritten;
  };
  // An unchanged OK still normalizes the text: the month is padded, the memo after "+1" is
  // dropped, and an empty or absent text becomes "0". The last case has no settings block, so the
  // sheet must create one.
  const Case aCases[] = {{"2003/1", true, "2003/01"}, {"", true, "0"}, {"+1 memo", true, "+1"},
                         {nullptr, true, "0"},        {"-2", false, "-2"}};
  for (const Case &c : aCases) {
    // The 7 and 99 are leftovers that OK has to replace. The reserved field is expected to be 0
    // afterwards, and cbText the real length of the new text.
    HostEditData data = {7, 99, c.pszText != nullptr ? MakeTextBlock(c.pszText) : NULL, 0, NULL};
    CCalendarSettings source = Defaults();
    source.m_nWeekStart = 1;
    source.m_nColSpacing = 3;
    source.m_arrHolidays.Add(0x0000);
    if (c.bData) data.hData = MakeStreamBlock(source, &data.cbData);
    // Copies the handles, not the blocks behind them, which is enough to tell whether the handles
    // were replaced.
    const HostEditData before = data;

    const EditRun run = PlayEdit("sheet-ok.txt", &data);
    EXPECT_EQ(run.strFailure, "") << c.pszWritten;
    ASSERT_EQ(run.nResult, IDOK) << c.pszWritten;
    EXPECT_NE(data.hText, before.hText);
    EXPECT_NE(data.hData, nullptr);
    EXPECT_EQ(data.dwReserved, 0u);
    EXPECT_EQ(BlockText(data.hText), c.pszWritten);
    EXPECT_EQ(data.cbText, std::strlen(c.pszWritten));
    // cbText leaves out the terminator but the block includes it: "2003/01" has length 7 in a
    // block of 8 bytes.
    EXPECT_EQ(GlobalSize(data.hText), data.cbText + 1);
    EXPECT_EQ(GlobalSize(data.hData), data.cbData);
    const std::vector<BYTE> abFirst = BlockBytes(data.hData);
    ASSERT_GE(abFirst.size(), 2u);
    // The stream starts with a 16-bit mark, low byte first: 0xD0, then 0xBA. The size check above
    // must stop the test before these reads if the block is too short.
    EXPECT_EQ(abFirst[0] | abFirst[1] << 8, 0xBAD0);

    // A second round over what the first wrote gives the same bytes.
    const EditRun second = PlayEdit("sheet-ok.txt", &data);
    ASSERT_EQ(second.nResult, IDOK);
    EXPECT_EQ(BlockText(data.hText), c.pszWritten);
    EXPECT_EQ(BlockBytes(data.hData), abFirst) << c.pszWritten;
    FreeRecord(data);
  }
}

TEST_F(SettingsSheetTest, CancelAfterChangesLeavesTheRecordAsItWas) {
  HostEditData data = {7, 6, MakeTextBlock("2003/1"), 0, NULL};
  data.hData = MakeStreamBlock(Defaults(), &data.cbData);
  // Kept for the memcmp below, which covers handles and lengths. The two byte copies that follow
  // are needed as well, because a block could change behind an unchanged handle.
  const HostEditData before = data;
  const std::vector<BYTE> abText = BlockBytes(data.hText);
  const std::vector<BYTE> abData = BlockBytes(data.hData);
  const EditRun run = PlayEdit("sheet-cancel-after-changes.txt", &data);
  EXPECT_EQ(run.strFailure, "");
  EXPECT_EQ(run.nResult, IDCANCEL);
  EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0);
  EXPECT_EQ(BlockBytes(data.hText), abText);
  EXPECT_EQ(BlockBytes(data.hData), abData);
  FreeRecord(data);
}

TEST_F(SettingsSheetTest, NoRecordShowsNothing) {
  // With no record there is nothing to edit, and the call is expected to report the same result as
  // a cancelled sheet.
  const EditRun run = PlayEdit("sheet-nothing-shown.txt", nullptr);
  EXPECT_EQ(run.strFailure, "");
  EXPECT_EQ(run.nResult, IDCANCEL);
}

TEST_F(SettingsSheetTest, AliasedAndLegacyBlocksOpenAndAreReplaced) {
  // This block starts with zero bytes, not with the 0xBAD0 mark of a new stream. The 21 at offset
  // 4 must be carried into the stream that OK writes.
  std::vector<BYTE> abLegacy(180, 0);
  abLegacy[4] = 21;  // column spacing
  HostEditData legacy = {0, 0, NULL, 180, MakeHostBlock(abLegacy.data(), abLegacy.size())};
  ASSERT_EQ(PlayEdit("sheet-ok.txt", &legacy).nResult, IDOK);
  EXPECT_EQ(RecordSettings(legacy).m_nColSpacing, 21);
  FreeRecord(legacy);

  DWORD cbData = 0;
  HGLOBAL hShared = MakeStreamBlock(Defaults(), &cbData);
  // One handle serves as both text and settings. After OK the record must hold two separate
  // blocks, or a host that frees both would free the same one twice.
  HostEditData aliased = {0, 0, hShared, cbData, hShared};
  // The stream read as a text names no month that validates: the current month is chosen.
  ASSERT_EQ(PlayEdit("sheet-this-month.txt", &aliased).nResult, IDOK);
  EXPECT_EQ(BlockText(aliased.hText), "0");
  EXPECT_NE(aliased.hText, aliased.hData);
  FreeRecord(aliased);
}

// Scenarios that end with OK, and what the new stream then holds.
TEST_F(SettingsSheetTest, PagesStoreWhatTheirControlsShow) {
  // pfnPrepare shapes the settings before the sheet opens, and pfnExpect turns a copy of them into
  // the expected result. Both are plain function pointers, so the lambdas in the table cannot
  // capture anything.
  struct Case {
    const char *pszScenario;
    const char *pszText;
    void (*pfnPrepare)(CCalendarSettings &);
    void (*pfnExpect)(CCalendarSettings &);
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
         // The depth goes in as 150 and is expected as 5, next to the background and path that the
         // scenario picks.
         s.m_nShadowDepth = 5;
         s.m_nBackground = 1;
         s.m_strBitmapPath = "C:\\windows\\win.ini";
       },
       "0"},
      {"holiday-refusals.txt", "0", [](CCalendarSettings &s) { s.m_arrHolidays.Add(0x0100); },
       [](CCalendarSettings &s) { s.m_arrHolidays.RemoveAt(s.m_arrHolidays.GetUpperBound()); }, "0"},
      {"appearance-background.txt", "0", [](CCalendarSettings &s) {
         // 5 and 7 go in as odd values. Both are expected as 1 once the scenario has made its
         // choices.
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
         // These are stored values, not combo positions. Year style 4, month style 6 and today
         // style 5 each belong to index 3 in their lists.
         s.m_nYearStyle = 4;
         s.m_nMonthStyle = 6;
         s.m_nTitleAlign = 2;
         s.m_nTodayStyle = 5;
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
      {"holidays.txt", "0", [](CCalendarSettings &) {},
       [](CCalendarSettings &s) {
         // Builds the expected order: the default rules without 0x01EB, then 0x0CC8, then 0x01EB
         // at the end. The rule thus moves from its old place to the last one.
         s.m_arrHolidays.RemoveAll();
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
    HostEditData data = {0, 0, MakeTextBlock(c.pszText), 0, NULL};
    data.hData = MakeStreamBlock(source, &data.cbData);
    const EditRun run = PlayEdit(c.pszScenario, &data);
    EXPECT_EQ(run.strFailure, "") << c.pszScenario;
    ASSERT_EQ(run.nResult, IDOK) << c.pszScenario;
    // Copied after pfnPrepare ran, so prepared values that pfnExpect leaves alone must survive the
    // edit too.
    CCalendarSettings expected = source;
    c.pfnExpect(expected);
    EXPECT_EQ(DiffSettings(RecordSettings(data), expected), std::vector<std::string>{}) << c.pszScenario;
    EXPECT_EQ(BlockText(data.hText), c.pszWritten) << c.pszScenario;
    FreeRecord(data);
  }
}

TEST_F(SettingsSheetTest, CommonDialogsChangeOnlyTheirOwnFields) {
  char achBefore[MAX_PATH] = "";
  // A Windows file dialog can change the current directory of the whole process. The host's
  // directory must be the same after the edit as before.
  GetCurrentDirectoryA(MAX_PATH, achBefore);
  CCalendarSettings source = Defaults();
  HostEditData data = {0, 0, MakeTextBlock("0"), 0, NULL};
  data.hData = MakeStreamBlock(source, &data.cbData);
  const EditRun run = PlayEdit("common-dialogs.txt", &data);
  EXPECT_EQ(run.strFailure, "");
  ASSERT_EQ(run.nResult, IDOK);
  char achAfter[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, achAfter);
  EXPECT_STREQ(achAfter, achBefore);

  CCalendarSettings stored = RecordSettings(data);
  // The font dialog may change fields beyond face, height, weight and effects.
  EXPECT_STREQ(stored.m_lfTitle.lfFaceName, "ＭＳ Ｐゴシック");
  // A negative height asks for a character height of 16 units, not a cell height.
  EXPECT_EQ(stored.m_lfTitle.lfHeight, -16);
  EXPECT_EQ(stored.m_lfTitle.lfWeight, source.m_lfTitle.lfWeight);
  EXPECT_EQ(stored.m_lfTitle.lfItalic, source.m_lfTitle.lfItalic);
  EXPECT_EQ(stored.m_lfTitle.lfUnderline, source.m_lfTitle.lfUnderline);
  EXPECT_EQ(stored.m_lfTitle.lfStrikeOut, source.m_lfTitle.lfStrikeOut);
  CCalendarSettings expected = source;
  // The font fields that matter were checked one by one above. Taking the stored font here keeps
  // the others, which the dialog may change, out of the full comparison.
  expected.m_lfTitle = stored.m_lfTitle;
  expected.m_nBackground = 1;
  expected.m_strBitmapPath = "C:\\windows\\win.ini";
  // The three colours differ from each other, so a colour stored in the wrong field would show up.
  expected.m_crSaturday = RGB(10, 20, 30);
  expected.m_crToday = RGB(40, 50, 60);
  expected.m_crHoliday = RGB(70, 80, 90);
  EXPECT_EQ(DiffSettings(stored, expected), std::vector<std::string>{});
  FreeRecord(data);
}

TEST(SettingsSheetLaterYears, TheCurrentMonthConfirmsFromTwoThousandThirty) {
  // This test does not use the fixture because it needs its own date, past 2030.
  const FixedToday today(2031, 5, 1);
  HostEditData data = {0, 0, MakeTextBlock("0"), 0, NULL};
  const EditRun run = PlayEdit("general-disabled-edits.txt", &data);
  EXPECT_EQ(run.strFailure, "");
  ASSERT_EQ(run.nResult, IDOK);
  // The choice of the current month must stay "0" and not turn into the fixed text "2031/05".
  EXPECT_EQ(BlockText(data.hText), "0");
  FreeRecord(data);
}

}  // namespace
