// GetSaveData when the host's block cannot grow.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include <cstring>

#include "SettingsComparison.h"
#include "plugin/SaveBlock.h"

namespace {

TEST(SaveBlockFailure, UnresizableBlockKeepsTheHostsHandleAndBytes) {
  CCalendarSettings settings;
  settings.SetDefaults();
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 16);
  std::memset(GlobalLock(hData), 0x77, 16);
  GlobalUnlock(hData);
  const HGLOBAL hBefore = hData;
  const int nLiveBlocks = StandinLiveGlobalBlocks();

  StandinFailGlobalAllocAfter(1);
  EXPECT_EQ(WriteSaveBlock(settings, &hData), 0);
  StandinFailGlobalAllocAfter(0);

  EXPECT_EQ(hData, hBefore);
  EXPECT_EQ(StandinLiveGlobalBlocks(), nLiveBlocks);
  ASSERT_EQ(GlobalSize(hData), 16u);
  const BYTE *pb = static_cast<const BYTE *>(GlobalLock(hData));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(pb[i], 0x77) << "byte " << i;
  GlobalUnlock(hData);

  // The same handle still takes the block once memory is there again.
  EXPECT_EQ(WriteSaveBlock(settings, &hData), 1);
  EXPECT_GE(GlobalSize(hData), 245u + 8);
  GlobalFree(hData);
}

}  // namespace
