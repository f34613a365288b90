// Reading the host's edit record and putting new blocks in it, without the sheet.
#include "afx/AfxTestControls.h"
#include <gtest/gtest.h>

#include <cstring>

#include "DistinctSettings.h"
#include "EditRecordBlocks.h"
#include "SettingsComparison.h"
#include "plugin/EditRecord.h"
#include "settings/LegacyBlock.h"

namespace {

CCalendarSettings Defaults() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

// Since SetDistinctSettings moves every field off its default, a field the load drops shows up as
// a difference instead of passing by chance.
std::vector<BYTE> DistinctStream() {
  CCalendarSettings settings;
  settings.SetDefaults();
  SetDistinctSettings(settings);
  return SaveStream(settings);
}

TEST(EditRecordReading, TextAndStreamAsTheHostGaveThem) {
  const std::vector<BYTE> abStream = DistinctStream();
  // The 99 fits neither the 6 characters of the text nor its 7 bytes with the zero, and the read
  // must still give "2003/1".
  HostEditData data = {7, 99, MakeTextBlock("2003/1"), static_cast<DWORD>(abStream.size()),
                       MakeHostBlock(abStream.data(), abStream.size())};
  CString strText;
  CCalendarSettings settings = Defaults();
  ReadEditRecord(data, strText, settings);
  EXPECT_STREQ(strText, "2003/1");
  CCalendarSettings expected = Defaults();
  SetDistinctSettings(expected);
  EXPECT_EQ(DiffSettings(settings, expected), std::vector<std::string>{});
  FreeRecord(data);
}

TEST(EditRecordReading, MissingBlocksReadAsEmptyTextAndDefaults) {
  // The 500 promises data that a NULL hData does not have, so the handle has to be tested before
  // the size is used.
  HostEditData data = {0, 0, NULL, 500, NULL};
  // A NULL hText leaves the caller's string alone rather than clearing it, which only a string
  // that starts out non-empty can show. A caller that wants empty text must pass an empty string
  // in.
  CString strText = "left";
  CCalendarSettings settings = Defaults();
  ReadEditRecord(data, strText, settings);
  EXPECT_STREQ(strText, "left");
  EXPECT_EQ(DiffSettings(settings, Defaults()), std::vector<std::string>{});
}

TEST(EditRecordReading, NeitherBlockIsReadPastItsEnd) {
  // A text without its zero ends with its block; a cbData beyond the block reads the block.
  const std::vector<BYTE> abStream = DistinctStream();
  HGLOBAL hText = MakeHostBlock("2003/0112", 6);
  // cbText is 0 here although the whole text is expected, so the text's length comes from its
  // block and not from the record.
  HostEditData data = {0, 0, hText, static_cast<DWORD>(abStream.size() + 100000),
                       MakeHostBlock(abStream.data(), abStream.size())};
  // GlobalAlloc may round the 6 bytes up, so the block is asked for its real size and filled to
  // the end; a zero left in the slack would stop the read early and hide an overrun.
  const SIZE_T nTextBlock = GlobalSize(hText);
  std::memset(GlobalLock(hText), '7', nTextBlock);
  GlobalUnlock(hText);
  CString strText;
  CCalendarSettings settings = Defaults();
  ReadEditRecord(data, strText, settings);
  EXPECT_EQ(static_cast<SIZE_T>(strText.GetLength()), nTextBlock);
  CCalendarSettings expected = Defaults();
  SetDistinctSettings(expected);
  EXPECT_EQ(DiffSettings(settings, expected), std::vector<std::string>{});
  FreeRecord(data);
}

TEST(EditRecordReading, ShortDamagedAndLegacyBlocks) {
  const std::vector<BYTE> abStream = DistinctStream();
  // A cbData that cuts the stream in its middle: the all-or-nothing load keeps the defaults.
  {
    // Together with the oversized cbData above, this shows that the smaller of cbData and the
    // block's size bounds the stream.
    HostEditData data = {0, 0, NULL, static_cast<DWORD>(abStream.size() / 2),
                         MakeHostBlock(abStream.data(), abStream.size())};
    CString strText;
    CCalendarSettings settings = Defaults();
    ReadEditRecord(data, strText, settings);
    EXPECT_EQ(DiffSettings(settings, Defaults()), std::vector<std::string>{});
    FreeRecord(data);
  }
  // The oldest layout: its fields come over as the chip's update takes them.
  {
    std::vector<BYTE> abLegacy(kLegacyBlockSize, 0);
    abLegacy[4] = 0x11;
    CCalendarSettings expected = Defaults();
    ReadLegacyBlock(expected, abLegacy.data());
    // Byte 4 has to arrive as a column spacing of 17 first. Otherwise expected could equal the
    // defaults, and the comparison below would pass without any legacy field being read.
    ASSERT_EQ(expected.m_nColSpacing, 0x11);
    HostEditData data = {0, 0, NULL, kLegacyBlockSize, MakeHostBlock(abLegacy.data(), abLegacy.size())};
    CString strText;
    CCalendarSettings settings = Defaults();
    ReadEditRecord(data, strText, settings);
    EXPECT_EQ(DiffSettings(settings, expected), std::vector<std::string>{});
    FreeRecord(data);
  }
}

TEST(EditRecordWriting, BothBlocksReplacedWhole) {
  // Every value here is stale on purpose, so a field the write forgets keeps a 7, 99 or 3 and
  // fails below. A successful write also takes over freeing the two old blocks, which is why the
  // test keeps no handle to them.
  HostEditData data = {7, 99, MakeTextBlock("old"), 3, MakeHostBlock("abc", 3)};
  CCalendarSettings settings = Defaults();
  SetDistinctSettings(settings);
  ASSERT_TRUE(WriteEditRecord(data, "+3", settings));
  EXPECT_EQ(data.dwReserved, 0u);
  // cbText leaves out the closing zero, while the block includes it: "+3" gives 2 and 3.
  EXPECT_EQ(data.cbText, 2u);
  EXPECT_EQ(GlobalSize(data.hText), 3u);
  EXPECT_EQ(BlockBytes(data.hText), (std::vector<BYTE>{'+', '3', 0}));
  // The block holds the bare stream, with no length in front and no spare bytes behind, unlike the
  // block WriteSaveBlock makes.
  EXPECT_EQ(BlockBytes(data.hData), SaveStream(settings));
  EXPECT_EQ(data.cbData, SaveStream(settings).size());
  FreeRecord(data);
}

TEST(EditRecordWriting, AStreamCutShortByTheMemoryFileKeepsTheRecord) {
  // More than the archive's buffer of 4 KiB: it reaches the file in two writes, so a failed
  // first growth saves nothing and a failed second one saves the first 4 KiB.
  CCalendarSettings settings = Defaults();
  for (int i = 0; i < 2500; ++i) settings.m_arrHolidays.Add(0x0101);
  // A stream that fits the buffer would never ask for a second growth, and the pass with nFailing
  // 2 would then fail nothing.
  ASSERT_GT(SaveStream(settings).size(), 4096u);
  for (int nFailing : {1, 2}) {
    HostEditData data = {7, 3, MakeTextBlock("old"), 3, MakeHostBlock("abc", 3)};
    // This copies the handles, not the blocks, so the memcmp also catches a handle swapped for one
    // with equal bytes. Only data is freed.
    const HostEditData before = data;
    AfxFailMemFileGrowthAfter(nFailing);
    EXPECT_FALSE(WriteEditRecord(data, "+1", settings)) << "growth " << nFailing;
    AfxFailMemFileGrowthAfter(0);
    EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0) << "growth " << nFailing;
    EXPECT_EQ(BlockText(data.hText), "old") << "growth " << nFailing;
    EXPECT_EQ(BlockBytes(data.hData), (std::vector<BYTE>{'a', 'b', 'c'})) << "growth " << nFailing;
    FreeRecord(data);
  }
}

TEST(EditRecordWriting, OneBlockForTextAndDataIsFreedOnce) {
  const std::vector<BYTE> abStream = DistinctStream();
  HGLOBAL hShared = MakeHostBlock(abStream.data(), abStream.size());
  HostEditData data = {0, 0, hShared, static_cast<DWORD>(abStream.size()), hShared};
  CString strText;
  CCalendarSettings settings = Defaults();
  // The text read here is just the stream's bytes up to a zero, so it goes unchecked; the call
  // serves to load the settings that are written next.
  ReadEditRecord(data, strText, settings);
  ASSERT_TRUE(WriteEditRecord(data, "0", settings));
  // The write must split the shared handle into two blocks, or the new text and the new stream
  // would overwrite each other.
  EXPECT_NE(data.hText, data.hData);
  EXPECT_EQ(BlockText(data.hText), "0");
  FreeRecord(data);
}

}  // namespace
