// New blocks that cannot be made leave the host's record and blocks as they were.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include "EditRecordBlocks.h"
#include "plugin/EditRecord.h"

namespace {

TEST(EditRecordFailure, EachNewBlockThatCannotBeMadeKeepsTheRecord) {
  // Each new block is allocated, then locked: the text's first, then the stream's.
  const struct {
    const char *pszWhat;
    void (WINAPI *pfnArm)(int n);
    int nFailing;
  } aCases[] = {{"text block allocated", StandinFailGlobalAllocAfter, 1},
                {"stream block allocated", StandinFailGlobalAllocAfter, 2},
                {"text block locked", StandinFailGlobalLockAfter, 1},
                {"stream block locked", StandinFailGlobalLockAfter, 2}};
  for (const auto &c : aCases) {
    HostEditData data = {7, 3, MakeTextBlock("old"), 3, MakeHostBlock("abc", 3)};
    const HostEditData before = data;
    const int nLive = StandinLiveGlobalBlocks();
    CCalendarSettings settings;
    settings.SetDefaults();
    c.pfnArm(c.nFailing);
    EXPECT_FALSE(WriteEditRecord(data, "+1", settings)) << c.pszWhat;
    c.pfnArm(0);
    EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0) << c.pszWhat;
    EXPECT_EQ(StandinLiveGlobalBlocks(), nLive) << c.pszWhat;
    EXPECT_EQ(BlockText(data.hText), "old") << c.pszWhat;
    EXPECT_EQ(BlockBytes(data.hData), (std::vector<BYTE>{'a', 'b', 'c'})) << c.pszWhat;
    FreeRecord(data);
  }
}

TEST(EditRecordFailure, AnAliasedBlockIsFreedOnceAndNotLeft) {
  HGLOBAL hShared = MakeHostBlock("0", 2);
  HostEditData data = {0, 0, hShared, 2, hShared};
  const int nLive = StandinLiveGlobalBlocks();
  CCalendarSettings settings;
  settings.SetDefaults();
  ASSERT_TRUE(WriteEditRecord(data, "0", settings));
  EXPECT_EQ(StandinLiveGlobalBlocks(), nLive + 1);  // two new blocks for the one shared
  FreeRecord(data);
}

}  // namespace
