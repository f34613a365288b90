// The update cycle: saved blocks of every form, the month text, host font and colours.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "ChipHarness.h"
#include "DistinctSettings.h"
#include "SettingsComparison.h"
#include "ShownColour.h"
#include "plugin/SaveBlock.h"

namespace {

using Bytes = std::vector<BYTE>;

// Writes the low byte first whatever the host's byte order: -2 becomes FE FF FF FF. The four bytes
// must already exist in the block.
void PutLong(Bytes &ab, size_t nOffset, DWORD dw) {
  for (int i = 0; i < 4; ++i)
    ab[nOffset + i] = static_cast<BYTE>(dw >> (8 * i));
}

// A legacy block whose sixteen fields all differ from the distinct settings.
Bytes MakeLegacyBlock(LOGFONT *plfTitle, LOGFONT *plfWeekday) {
  // The length is part of the format: a payload one byte shorter or longer is not taken as a
  // legacy block. The fields below fill it exactly, the last one ending at 176 + 4.
  Bytes ab(180, 0);
  // Stored as 78 56 34 12, while a stream begins with D0 BA.
  PutLong(ab, 0, 0x12345678);               // ignored, and not the stream mark
  PutLong(ab, 4, 21);                       // m_nColSpacing
  PutLong(ab, 8, static_cast<DWORD>(-2));   // m_nRowSpacing
  PutLong(ab, 12, 1);                       // m_bSameFontAsDate
  PutLong(ab, 16, 4);                       // m_nShadowDepth
  PutLong(ab, 20, 3);                       // m_nYearStyle
  PutLong(ab, 24, static_cast<DWORD>(-1));  // m_nMonthStyle
  PutLong(ab, 28, 2);                       // m_nTitleAlign
  *plfTitle = MakeHostFont(-30);
  // 60 bytes is the whole ANSI LOGFONT: five LONGs, eight single-byte fields and a 32-byte face
  // name.
  std::memcpy(&ab[32], plfTitle, 60);
  PutLong(ab, 92, RGB(20, 30, 40));  // m_crTitle
  PutLong(ab, 96, 0);                // m_nWeekdayStyle
  *plfWeekday = MakeHostFont(-9);
  // Set before the copy, so the caller's font and the one in the block stay equal.
  plfWeekday->lfItalic = 1;
  std::memcpy(&ab[100], plfWeekday, 60);
  PutLong(ab, 160, RGB(50, 60, 70));     // m_crSaturday
  PutLong(ab, 164, RGB(80, 90, 100));    // m_crSunday
  PutLong(ab, 168, 4);                   // m_nTodayStyle
  PutLong(ab, 172, 0);                   // m_bSixWeeks
  PutLong(ab, 176, RGB(110, 120, 130));  // m_crToday
  return ab;
}

// Each test starts from a chip that has been through one update with an empty block, on a fixed 15
// June 2003.
class ChipUpdateTest : public ::testing::Test {
 protected:
  ChipUpdateTest() : m_harness(2003, 6, 15) { m_harness.Update(); }

  // Sends the stream in a fresh record with offset text "0" and the default -16 host font, so
  // expected today heights start from 16.
  BOOL UpdateWith(const Bytes &abStream) {
    CHostChip host("0");
    host.SetBlock(abStream);
    return m_harness.m_chip.Update(m_harness.m_hWnd, &host.m_info);
  }

  CChipHarness m_harness;
};

TEST_F(ChipUpdateTest, BlockThatGetSaveDataWroteRestoresEverySetting) {
  CCalendarSettings saved;
  saved.SetDefaults();
  SetDistinctSettings(saved);
  // If a distinct value equalled the chip's current one, a field that was not restored would go
  // unnoticed below.
  ASSERT_EQ(DiffSettings(saved, m_harness.m_chip).size(), 29u) << "the probe misses a field";

  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 4);
  // The handle is passed by address, so the code below uses whatever value it holds after the
  // call.
  ASSERT_EQ(WriteSaveBlock(saved, &hData), 1);
  CHostChip host("0");
  // The block goes to the chip exactly as written, length included. The pointer holds only while
  // the block is locked, so Update runs before GlobalUnlock.
  host.m_info.pSaveData = static_cast<BYTE *>(GlobalLock(hData));
  EXPECT_EQ(m_harness.m_chip.Update(m_harness.m_hWnd, &host.m_info), TRUE);
  GlobalUnlock(hData);
  GlobalFree(hData);

  EXPECT_EQ(DiffSettings(saved, m_harness.m_chip), std::vector<std::string>());
  EXPECT_EQ(m_harness.m_chip.m_layout.m_nWeeks, 6);  // the loaded six-weeks flag reached the layout
}

TEST_F(ChipUpdateTest, LegacyBlockChangesOnlyItsSixteenFields) {
  // A field that already held the legacy value would be missing from the list of differences, so
  // the chip first gets values that all differ from the block's.
  SetDistinctSettings(m_harness.m_chip);
  const CCalendarSettings before = m_harness.m_chip;
  LOGFONT lfTitle, lfWeekday;
  EXPECT_EQ(UpdateWith(MakeLegacyBlock(&lfTitle, &lfWeekday)), TRUE);

  const CCalendarChip &chip = m_harness.m_chip;
  const std::vector<std::string> astrExpected = {
      "m_nColSpacing", "m_nRowSpacing",   "m_bSameFontAsDate", "m_nShadowDepth",
      "m_nYearStyle",  "m_nMonthStyle",   "m_nTitleAlign",     "m_lfTitle",
      "m_crTitle",     "m_nWeekdayStyle", "m_lfWeekday",       "m_crSaturday",
      "m_crSunday",    "m_nTodayStyle",   "m_bSixWeeks",       "m_crToday"};
  EXPECT_EQ(DiffSettings(before, chip), astrExpected);
  EXPECT_EQ(chip.m_nColSpacing, 21);
  EXPECT_EQ(chip.m_nRowSpacing, -2);
  EXPECT_EQ(chip.m_bSameFontAsDate, 1);
  EXPECT_EQ(chip.m_nShadowDepth, 4);
  EXPECT_EQ(chip.m_nYearStyle, 3);
  EXPECT_EQ(chip.m_nMonthStyle, -1);
  EXPECT_EQ(chip.m_nTitleAlign, 2);
  // Compares all 60 bytes, so the part of the face name after its terminator must survive too.
  EXPECT_EQ(std::memcmp(&chip.m_lfTitle, &lfTitle, 60), 0);
  EXPECT_EQ(Shown(chip.m_crTitle), Shown(RGB(20, 30, 40)));
  EXPECT_EQ(chip.m_nWeekdayStyle, 0);
  EXPECT_EQ(std::memcmp(&chip.m_lfWeekday, &lfWeekday, 60), 0);
  EXPECT_EQ(Shown(chip.m_crSaturday), Shown(RGB(50, 60, 70)));
  EXPECT_EQ(Shown(chip.m_crSunday), Shown(RGB(80, 90, 100)));
  EXPECT_EQ(chip.m_nTodayStyle, 4);
  EXPECT_EQ(chip.m_bSixWeeks, 0);
  EXPECT_EQ(Shown(chip.m_crToday), Shown(RGB(110, 120, 130)));
  // Weeks still start on Monday: the later fields are not in the block.
  EXPECT_EQ(chip.m_nWeekStart, 1);
  EXPECT_EQ(chip.m_month.GetWeekStart(), 1);
  // The legacy today style takes effect in the same update.
  EXPECT_EQ(chip.m_look.m_lfToday.lfHeight, -28);
}

TEST_F(ChipUpdateTest, BlocksThatAreNoUsableFormLeaveTheSettings) {
  SetDistinctSettings(m_harness.m_chip);
  const CCalendarSettings before = m_harness.m_chip;
  LOGFONT lfTitle, lfWeekday;
  const Bytes abLegacy = MakeLegacyBlock(&lfTitle, &lfWeekday);
  CCalendarSettings defaults;
  defaults.SetDefaults();
  const Bytes abStream = SaveStream(defaults);

  struct Case {
    const char *pszName;
    Bytes ab;
  };
  std::vector<Case> aCases = {
      {"one byte", {0xD0}},
      {"the mark only", {0xD0, 0xBA}},
      {"three bytes", {0xD0, 0xBA, 0x30}},
      {"legacy payload, 179 bytes", Bytes(abLegacy.begin(), abLegacy.end() - 1)},
      {"legacy payload, 181 bytes", abLegacy},
  };
  // Makes the last entry 181 bytes long; this has to happen before another case is added, while
  // back() still refers to it.
  aCases.back().ab.push_back(0);
  // A 180-byte block with the stream mark is a stream, even one too old or cut short.
  Bytes abOld = abLegacy;
  // The version follows the mark, low byte first: 00 01 reads as 0x0100, and 30 01 below as
  // 0x0130.
  abOld[0] = 0xD0, abOld[1] = 0xBA, abOld[2] = 0x00, abOld[3] = 0x01;
  aCases.push_back({"180 bytes, mark, version 0x0100", abOld});
  Bytes abCut = abLegacy;
  abCut[0] = 0xD0, abCut[1] = 0xBA, abCut[2] = 0x30, abCut[3] = 0x01;
  aCases.push_back({"180 bytes, mark, version 0x0130, cut short", abCut});
  for (size_t n : {4u, 100u, 187u, 190u, 204u, 244u})
    aCases.push_back({"stream cut short", Bytes(abStream.begin(), abStream.begin() + n)});

  // The settings are compared with the same snapshot after each block, so even a partly read
  // stream may not leave a single field behind. Update still returns TRUE, as a refused block is
  // no failure of the update.
  for (const Case &c : aCases) {
    EXPECT_EQ(UpdateWith(c.ab), TRUE) << c.pszName;
    EXPECT_EQ(DiffSettings(before, m_harness.m_chip), std::vector<std::string>())
        << c.pszName << ", " << c.ab.size() << " bytes";
  }

  // An empty block and no block at all change nothing either.
  EXPECT_EQ(UpdateWith({}), TRUE);
  // Unlike the empty block above, which is a valid pointer to a length of 0, this record has no
  // block.
  CHostChip host("0");
  host.m_info.pSaveData = NULL;
  EXPECT_EQ(m_harness.m_chip.Update(m_harness.m_hWnd, &host.m_info), TRUE);
  EXPECT_EQ(DiffSettings(before, m_harness.m_chip), std::vector<std::string>());
}

TEST_F(ChipUpdateTest, TodayFontGrowsForTheBiggerStyles) {
  struct Case {
    int nStyle;
    LONG lfHeight;
    LONG lfTodayHeight;
  };
  // Styles 3 and 4 enlarge by 7/4 and keep the sign: -12 gives -21 and -16 gives -28. The other
  // styles keep the host's height, and so do the two extreme heights, whose 7/4 would not fit in a
  // LONG.
  const Case aCases[] = {
      {3, -12, -21},         {4, -12, -21},         {3, 12, 21},   {4, -16, -28},
      {0, -12, -12},         {1, -12, -12},         {2, -12, -12}, {5, -12, -12},
      {4, INT_MAX, INT_MAX}, {3, INT_MIN, INT_MIN},  // a freak host font does not overflow
  };
  for (const Case &c : aCases) {
    // The style must be in place before SetHostFont, which derives the today font from it.
    m_harness.m_chip.m_nTodayStyle = c.nStyle;
    LOGFONT lf = MakeHostFont(c.lfHeight);
    m_harness.m_chip.SetHostFont(&lf);
    EXPECT_EQ(m_harness.m_chip.m_look.m_lfToday.lfHeight, c.lfTodayHeight) << c.nStyle << ", " << c.lfHeight;
    // With the height taken over, the comparison shows that no other field of the today font
    // differs from the host's.
    lf.lfHeight = m_harness.m_chip.m_look.m_lfToday.lfHeight;
    EXPECT_EQ(std::memcmp(&m_harness.m_chip.m_look.m_lfToday, &lf, sizeof(lf)), 0);
    // Built afresh, since lf now carries the today height; the date font must keep the host's own.
    const LOGFONT lfHost = MakeHostFont(c.lfHeight);
    EXPECT_EQ(std::memcmp(&m_harness.m_chip.m_look.m_lfDate, &lfHost, sizeof(lf)), 0);
  }
}

TEST_F(ChipUpdateTest, BlockChangingTheTodayStyleEnlargesInTheSameUpdate) {
  m_harness.m_chip.m_nTodayStyle = 1;
  m_harness.m_lfHost = MakeHostFont(-12);
  m_harness.Update();
  // The baseline: style 1 leaves the font at the host's height, so the growth below can only come
  // from the block.
  ASSERT_EQ(m_harness.m_chip.m_look.m_lfToday.lfHeight, -12);

  CCalendarSettings saved = m_harness.m_chip;
  saved.m_nTodayStyle = 4;
  CHostChip host("0");
  // A new record starts with a -16 font, which would give -28 and not the -21 expected below.
  host.m_info.lfFont = MakeHostFont(-12);
  host.SetBlock(SaveStream(saved));
  m_harness.m_chip.Update(m_harness.m_hWnd, &host.m_info);
  EXPECT_EQ(m_harness.m_chip.m_nTodayStyle, 4);
  // 12 * 7 / 4 = 21. A font derived before the block was read would still be -12 here.
  EXPECT_EQ(m_harness.m_chip.m_look.m_lfToday.lfHeight, -21);
}

TEST_F(ChipUpdateTest, TextColoursAndMonthComeFromTheRecord) {
  CHostChip host("+1");
  host.m_info.crText = RGB(1, 1, 1);
  host.m_info.crBack = RGB(2, 2, 2);
  m_harness.m_chip.Update(m_harness.m_hWnd, &host.m_info);
  const CCalendarChip &chip = m_harness.m_chip;
  EXPECT_EQ(Shown(chip.m_look.m_crText), Shown(RGB(1, 1, 1)));
  EXPECT_EQ(Shown(chip.m_look.m_crBack), Shown(RGB(2, 2, 2)));
  EXPECT_EQ(chip.m_month.GetMonth(), 7);
  EXPECT_EQ(chip.m_month.GetOffset(), 1);
  // Today is in June and the chip shows July, so no day is marked.
  EXPECT_EQ(chip.m_layout.m_nTodayIndex, -1);
  EXPECT_EQ(chip.m_layout.m_nDays, 31);
  // Weekdays count from Sunday as 0, whatever day the weeks start on.
  EXPECT_EQ(chip.m_layout.m_nFirstWeekday, 2);  // 2003-07-01 is a Tuesday
  EXPECT_EQ(Shown(chip.m_layout.m_acrWeekday[1]), Shown(RGB(1, 1, 1)));
}

TEST_F(ChipUpdateTest, EmptyOrMissingTextStillLaysOut) {
  for (bool bNull : {false, true}) {
    CHostChip host("");
    if (bNull)
      host.m_info.pszText = NULL;
    // Dropping the GDI objects first means that HasGdiObjects below can only be true if this
    // update made new ones.
    m_harness.m_chip.ReleaseGdiObjects();
    EXPECT_EQ(m_harness.m_chip.Update(m_harness.m_hWnd, &host.m_info), TRUE);
    const CCalendarChip &chip = m_harness.m_chip;
    EXPECT_EQ(chip.m_month.GetOffset(), 0);
    EXPECT_EQ(chip.m_month.GetMonth(), 6);
    // Days count from 0, so the 15th has index 14.
    EXPECT_EQ(chip.m_layout.m_nTodayIndex, 14);
    EXPECT_GE(chip.m_layout.m_nRows, 4);
    EXPECT_GT(chip.m_layout.m_sizeDefault.cx, 0);
    EXPECT_GT(chip.m_layout.m_sizeDefault.cy, 0);
    EXPECT_TRUE(chip.HasGdiObjects());
  }
  // No record at all: the chip is laid out as it stands.
  m_harness.m_chip.ReleaseGdiObjects();
  EXPECT_EQ(m_harness.m_chip.Update(m_harness.m_hWnd, NULL), TRUE);
  EXPECT_TRUE(m_harness.m_chip.HasGdiObjects());
}

}  // namespace
