// New blocks that cannot be made leave the host's record and blocks as they were.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include "EditRecordBlocks.h"
#include "plugin/EditRecord.h"

namespace {

TEST(EditRecordFailure, EachAllocationThatFailsKeepsTheRecord) {
  for (int nFailing = 1; nFailing <= 2; ++nFailing) {
    HostEditData data = {7, 3, MakeTextBlock("old"), 3, MakeHostBlock("abc", 3)};
    const HostEditData before = data;
    const int nLive = StandinLiveGlobalBlocks();
    CCalendarSettings settings;
    settings.SetDefaults();
    StandinFailGlobalAllocAfter(nFailing);
    EXPECT_FALSE(WriteEditRecord(data, "+1", settings)) << "allocation " << nFailing;
    StandinFailGlobalAllocAfter(0);
    EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0) << "allocation " << nFailing;
    EXPECT_EQ(StandinLiveGlobalBlocks(), nLive) << "allocation " << nFailing;
    EXPECT_EQ(BlockText(data.hText), "old");
    EXPECT_EQ(BlockBytes(data.hData), (std::vector<BYTE>{'a', 'b', 'c'}));
    FreeRecord(data);
  }
}

}  // namespace
