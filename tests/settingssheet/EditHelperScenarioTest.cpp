// EditHelper as a host calls it: the record's blocks read, the sheet run by the scripted user,
// new blocks after OK and the old ones kept otherwise.
#include <gtest/gtest.h>

#include "win32util/FixedToday.h"

#include <cstring>

#include "EditRecordBlocks.h"
#include "ScenarioPlay.h"
#include "SettingsComparison.h"
#include "plugin/Exports.h"

namespace {

CCalendarSettings Defaults() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

HGLOBAL MakeStreamBlock(CCalendarSettings settings, DWORD *pcbData) {
  const std::vector<BYTE> abStream = SaveStream(settings);
  *pcbData = static_cast<DWORD>(abStream.size());
  return MakeHostBlock(abStream.data(), abStream.size());
}

// The settings of the record's new stream, read over the defaults.
CCalendarSettings RecordSettings(const HostEditData &data) {
  // Loading over the defaults means that whatever the stream does not set keeps its default value,
  // so a comparison with Defaults() plus a few changes is fair.
  CCalendarSettings settings = Defaults();
  std::vector<BYTE> abStream = BlockBytes(data.hData);
  // The stream ends at cbData, not at the end of the block, so bytes past that length are cut off
  // before loading.
  abStream.resize(data.cbData);
  // With a grow size of 0 the file works directly on the vector's buffer and cannot enlarge it;
  // abStream must outlive the file.
  CMemFile file(abStream.data(), static_cast<UINT>(abStream.size()), 0);
  // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_GT(settings.Load(&file), 0);
  return settings;
}

ScenarioOutcome PlayEdit(const char *pszScenario, HostEditData *pData) {
  return PlayScenario(pszScenario, [&] { return EditHelper(nullptr, pData); });
}

class EditHelperTest : public testing::Test {
 protected:
  FixedToday m_today{2026, 12, 18};
};

TEST_F(EditHelperTest, OkWithoutChangesRewritesBothBlocksInTheGeneralPagesForm) {
  struct Case {
    const char *pszText;  // null: no text block
    bool bData;
    const char *pszWritten;
  };
  // Row by row: a one-digit month is padded, an empty or absent text becomes "0", a trailing memo
  // is dropped, and without a data block the sheet starts from the defaults.
  const Case aCases[] = {{"2003/1", true, "2003/01"}, {"", true, "0"}, {"+1 memo", true, "+1"},
                         {nullptr, true, "0"},        {"-2", false, "-2"}};
  for (const Case &c : aCases) {
    // The 99 in cbText fits none of these texts, so the expected results also show that a wrong
    // length on the way in does not change what is read.
    HostEditData data = {7, 99, c.pszText != nullptr ? MakeTextBlock(c.pszText) : NULL, 0, NULL};
    CCalendarSettings source = Defaults();
    source.m_nWeekStart = 1;
    source.m_nColSpacing = 3;
    source.m_arrHolidays.Add(0x0000);
    if (c.bData) data.hData = MakeStreamBlock(source, &data.cbData);
    // This copies the handles, not the memory behind them; it is there to show that OK put a
    // different text block in the record.
    const HostEditData before = data;

    const ScenarioOutcome run = PlayEdit("sheet-ok.txt", &data);
    EXPECT_EQ(run.strFailure, "") << c.pszWritten;
    ASSERT_EQ(run.nResult, IDOK) << c.pszWritten;
    EXPECT_NE(data.hText, before.hText);
    EXPECT_NE(data.hData, nullptr);
    EXPECT_EQ(data.dwReserved, 0u);
    EXPECT_EQ(BlockText(data.hText), c.pszWritten);
    // cbText leaves out the terminator while the block includes it: "2003/01" gives cbText 7 and a
    // block of 8 bytes.
    EXPECT_EQ(data.cbText, std::strlen(c.pszWritten));
    EXPECT_EQ(GlobalSize(data.hText), data.cbText + 1);
    EXPECT_EQ(GlobalSize(data.hData), data.cbData);
    const std::vector<BYTE> abFirst = BlockBytes(data.hData);
    ASSERT_GE(abFirst.size(), 2u);
    // The stream opens with a little-endian word: bytes 0xD0, 0xBA combine as 0xD0 | 0xBA << 8 =
    // 0xBAD0. The size check above keeps both reads in range.
    EXPECT_EQ(abFirst[0] | abFirst[1] << 8, 0xBAD0);
    EXPECT_EQ(DiffSettings(RecordSettings(data), c.bData ? source : Defaults()), std::vector<std::string>{})
        << c.pszWritten;

    // A second round over what the first wrote gives the same bytes.
    const ScenarioOutcome second = PlayEdit("sheet-ok.txt", &data);
    ASSERT_EQ(second.nResult, IDOK);
    EXPECT_EQ(BlockText(data.hText), c.pszWritten);
    EXPECT_EQ(BlockBytes(data.hData), abFirst) << c.pszWritten;
    FreeRecord(data);
  }
}

TEST_F(EditHelperTest, CancelAfterChangesLeavesTheRecordAsItWas) {
  HostEditData data = {7, 6, MakeTextBlock("2003/1"), 0, NULL};
  data.hData = MakeStreamBlock(Defaults(), &data.cbData);
  const HostEditData before = data;
  const std::vector<BYTE> abText = BlockBytes(data.hText);
  const std::vector<BYTE> abData = BlockBytes(data.hData);
  const ScenarioOutcome run = PlayEdit("sheet-cancel-after-changes.txt", &data);
  EXPECT_EQ(run.strFailure, "");
  EXPECT_EQ(run.nResult, IDCANCEL);
  // The struct comparison covers handles and lengths only; the block contents are compared
  // separately, since they could change under the same handle.
  EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0);
  EXPECT_EQ(BlockBytes(data.hText), abText);
  EXPECT_EQ(BlockBytes(data.hData), abData);
  FreeRecord(data);
}

TEST_F(EditHelperTest, NoRecordShowsNothing) {
  const ScenarioOutcome run = PlayEdit("sheet-nothing-shown.txt", nullptr);
  EXPECT_EQ(run.strFailure, "");
  EXPECT_EQ(run.nResult, IDCANCEL);
}

TEST_F(EditHelperTest, AliasedAndLegacyBlocksOpenAndAreReplaced) {
  // This block starts with zero bytes instead of the 0xBAD0 word that newly written streams carry,
  // and must still be read as settings.
  std::vector<BYTE> abLegacy(180, 0);
  abLegacy[4] = 21;  // column spacing
  HostEditData legacy = {0, 0, NULL, 180, MakeHostBlock(abLegacy.data(), abLegacy.size())};
  ASSERT_EQ(PlayEdit("sheet-ok.txt", &legacy).nResult, IDOK);
  EXPECT_EQ(RecordSettings(legacy).m_nColSpacing, 21);
  FreeRecord(legacy);

  DWORD cbData = 0;
  HGLOBAL hShared = MakeStreamBlock(Defaults(), &cbData);
  // One handle serves as both text and data. After OK the record must hold two separate blocks, so
  // that each can be freed by itself.
  HostEditData aliased = {0, 0, hShared, cbData, hShared};
  // The stream read as a text names no month that validates: the current month is chosen.
  ASSERT_EQ(PlayEdit("sheet-this-month.txt", &aliased).nResult, IDOK);
  EXPECT_EQ(BlockText(aliased.hText), "0");
  EXPECT_NE(aliased.hText, aliased.hData);
  FreeRecord(aliased);
}

}  // namespace
