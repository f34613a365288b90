// The saved-data block GetSaveData writes into the host's memory.
#include "afx/AfxTestControls.h"
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "DistinctSettings.h"
#include "SettingsComparison.h"
#include "plugin/SaveBlock.h"

namespace {

struct CSavedBlock {
  int nResult;
  SIZE_T nSize;
  std::vector<BYTE> abBytes;
};

// WriteSaveBlock gets the handle's address and may change it, so size, bytes and free all go
// through hData as it stands after the call. A failed write leaves the host's block there, and the
// same steps then report its old size.
CSavedBlock Save(CCalendarSettings &settings, SIZE_T nInitialSize, UINT uFlags = GMEM_MOVEABLE) {
  HGLOBAL hData = GlobalAlloc(uFlags, nInitialSize);
  CSavedBlock block = {};
  block.nResult = WriteSaveBlock(settings, &hData);
  block.nSize = GlobalSize(hData);
  const BYTE *pb = static_cast<const BYTE *>(GlobalLock(hData));
  block.abBytes.assign(pb, pb + block.nSize);
  GlobalUnlock(hData);
  GlobalFree(hData);
  return block;
}

TEST(SaveBlock, FramesTheStreamBehindItsLengthWithFourSpareBytes) {
  CCalendarSettings defaults;
  defaults.SetDefaults();
  CCalendarSettings distinct;
  distinct.SetDefaults();
  SetDistinctSettings(distinct);
  for (CCalendarSettings *pSettings : {&defaults, &distinct}) {
    const std::vector<BYTE> abStream = SaveStream(*pSettings);
    // Smaller and larger host blocks, movable or fixed, alike end up n + 8 bytes long.
    for (const auto &[nInitial, uFlags] : {std::pair<SIZE_T, UINT>{0, GMEM_MOVEABLE}, {4, GMEM_MOVEABLE},
                                           {4096, GMEM_MOVEABLE}, {4, GMEM_FIXED}, {4096, GMEM_FIXED}}) {
      const CSavedBlock block = Save(*pSettings, nInitial, uFlags);
      EXPECT_EQ(block.nResult, 1);
      const size_t n = abStream.size();
      // Four bytes of length, n of stream and four spare make at least 253 for the 245 bytes of
      // the defaults. The test asks for no exact size because GlobalSize may report a rounded one.
      ASSERT_GE(block.nSize, n + 8);
      // The length is stored low byte first, so 245 reads F5 00 00 00. The top byte is cast before
      // its shift because a BYTE promotes to int, where a shift by 24 can reach the sign bit.
      const DWORD dwLength = block.abBytes[0] | block.abBytes[1] << 8 | block.abBytes[2] << 16 |
                             static_cast<DWORD>(block.abBytes[3]) << 24;
      EXPECT_EQ(dwLength, n);
      EXPECT_TRUE(std::equal(abStream.begin(), abStream.end(), block.abBytes.begin() + 4));
    }
  }
  const std::vector<BYTE> abDefaults = SaveStream(defaults);
  // Fixed size and leading bytes catch a change of the stored layout that a round trip would miss,
  // as writer and reader would change together.
  ASSERT_EQ(abDefaults.size(), 245u);
  EXPECT_EQ(std::vector<BYTE>(abDefaults.begin(), abDefaults.begin() + 4),
            (std::vector<BYTE>{0xD0, 0xBA, 0x30, 0x01}));
}

TEST(SaveBlock, ReadsBackWhatItWrote) {
  CCalendarSettings saved;
  saved.SetDefaults();
  SetDistinctSettings(saved);
  const CSavedBlock block = Save(saved, 4);
  CCalendarSettings loaded;
  loaded.SetDefaults();
  // The reader is given no size, so only the block's own contents can tell it where the stream
  // ends.
  ReadSaveBlock(loaded, block.abBytes.data());
  EXPECT_EQ(DiffSettings(saved, loaded), std::vector<std::string>());
}

TEST(SaveBlock, AStreamCutShortByTheMemoryFileLeavesTheHostsBlock) {
  // More than the archive's 4 KiB buffer, so that the second growth cuts it after the first.
  CCalendarSettings settings;
  settings.SetDefaults();
  for (int i = 0; i < 2500; ++i) settings.m_arrHolidays.Add(0x0101);
  for (int nFailing : {1, 2}) {
    AfxFailMemFileGrowthAfter(nFailing);
    const CSavedBlock block = Save(settings, 4);
    AfxFailMemFileGrowthAfter(0);
    EXPECT_EQ(block.nResult, 0) << "growth " << nFailing;
    // Still 4 bytes, so the stream must be known to be complete before the host's block is
    // resized.
    EXPECT_EQ(block.nSize, 4u) << "growth " << nFailing;
  }
}

TEST(SaveBlock, NoHandleMeansNothingWritten) {
  CCalendarSettings settings;
  settings.SetDefaults();
  // An empty handle is not filled in with a new block: the host has to supply the memory. The last
  // check covers a missing pointer to the handle itself.
  HGLOBAL hData = NULL;
  EXPECT_EQ(WriteSaveBlock(settings, &hData), 0);
  EXPECT_EQ(hData, nullptr);
  EXPECT_EQ(WriteSaveBlock(settings, NULL), 0);
}

}  // namespace
