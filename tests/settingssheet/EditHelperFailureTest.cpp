// EditHelper when the new blocks cannot be made: OK in the sheet, IDCANCEL to the host, and the
// record as it was.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include "win32util/FixedToday.h"

#include <cstring>

#include "EditRecordBlocks.h"
#include "ScenarioPlay.h"
#include "plugin/Exports.h"

namespace {

TEST(EditHelperFailure, ANewBlockThatCannotBeLockedGivesCancelAndKeepsTheRecord) {
  const FixedToday today(2026, 12, 18);
  // The first two locks read the record's blocks; the third and fourth are the new ones.
  for (int nFailing : {3, 4}) {
    HostEditData data = {7, 3, MakeTextBlock("old"), 3, MakeHostBlock("abc", 3)};
    const HostEditData before = data;
    const int nLive = StandinLiveGlobalBlocks();
    StandinFailGlobalLockAfter(nFailing);
    const ScenarioOutcome run = PlayScenario("sheet-ok-not-written.txt", [&] { return EditHelper(nullptr, &data); });
    StandinFailGlobalLockAfter(0);
    EXPECT_EQ(run.strFailure, "") << "lock " << nFailing;
    EXPECT_EQ(run.nResult, IDCANCEL) << "lock " << nFailing;
    EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0) << "lock " << nFailing;
    EXPECT_EQ(StandinLiveGlobalBlocks(), nLive) << "lock " << nFailing;
    EXPECT_EQ(BlockText(data.hText), "old") << "lock " << nFailing;
    EXPECT_EQ(BlockBytes(data.hData), (std::vector<BYTE>{'a', 'b', 'c'})) << "lock " << nFailing;
    FreeRecord(data);
  }
}

}  // namespace
