#include <afx.h>
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "settings/CalendarSettings.h"

namespace {

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes &part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// The factory title font at 96 dots per inch: -19 high, weight 700, DEFAULT_CHARSET, "ＭＳ ゴシック".
const Bytes kDefaultFont = {
    0xED, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xBC, 0x02, 0, 0,  // height .. weight
    0, 0, 0, 1, 0, 0, 0, 0,                                                        // italic .. pitch
    0x82, 0x6C, 0x82, 0x72, 0x20, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The stream of the factory settings, 245 bytes.
Bytes DefaultStream() {
  return Join({
      {0xD0, 0xBA, 0x30, 0x01},                // magic, version 0x0130
      {16, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0},   // column and row spacing, same font as the date
      {1, 0, 0, 0},                            // shadow depth
      {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},    // year style, month style, title alignment
      kDefaultFont,                            // title font
      {0x00, 0x80, 0x80, 0x00, 3, 0, 0, 0},    // title colour, weekday style
      kDefaultFont,                            // weekday font
      {0x00, 0x00, 0x80, 0x00, 0x80, 0, 0, 0},  // Saturday and Sunday colours
      {3, 0, 0, 0, 0, 0, 0, 0},                // today style, six weeks
      {0x00, 0x80, 0x00, 0x00, 1, 0, 0, 0},    // today colour, bridge holidays
      {14, 0, 0, 0},                           // the rule count, then the 14 factory rules
      {0x01, 0x01, 0xEB, 0x01, 0x0B, 0x02, 0x15, 0x03, 0x1D, 0x04, 0x03, 0x05, 0x05, 0x05},
      {0xE1, 0x07, 0xE1, 0x09, 0x17, 0x09, 0xEB, 0x0A, 0x03, 0x0B, 0x17, 0x0B, 0x17, 0x0C},
      {0, 0, 0, 0, 0xC0, 0xC0, 0xC0, 0x00},    // swapped title, shadow colour
      {0, 0, 0, 0, 1, 0, 0, 0},                // background, bitmap placement
      {0},                                     // empty bitmap path
      {0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0},  // rest day, holiday colour, week start
  });
}

// The stream of MakeDistinctSettings, 243 bytes.
Bytes DistinctStream() {
  return Join({
      {0xD0, 0xBA, 0x30, 0x01},
      {23, 0, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},  // spacings 23 and -7, own fonts
      {99, 0, 0, 0},
      {0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 3, 0, 0, 0},  // no year, old names in hiragana, split title
      {0xDF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xBC, 0x02, 0, 0,  // -33 high, bold
       1, 0, 0, 1, 0, 0, 0, 0,                                                       // italic
       'I', 'P', 'A', 'G', 'o', 't', 'h', 'i', 'c', 0, 0, 0, 0, 0, 0, 0,
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0x56, 0x34, 0x12, 0x00, 4, 0, 0, 0},
      {0xF3, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x01, 0, 0,  // -13 high, 400
       0, 0, 0, 0x80, 0, 0, 0, 0,                                                    // Shift-JIS
       0x82, 0x6C, 0x82, 0x72, 0x20, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E, 0, 0, 0,
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0x21, 0x43, 0x65, 0x00, 0xFE, 0, 0, 0},
      {5, 0, 0, 0, 1, 0, 0, 0},
      {0x00, 0xFF, 0x00, 0x00, 0, 0, 0, 0},
      {4, 0, 0, 0, 0x19, 0x0C, 0xFF, 0x05, 0x00, 0x00, 0xFF, 0xFF},
      {1, 0, 0, 0, 0x10, 0x10, 0x10, 0x00},
      {1, 0, 0, 0, 2, 0, 0, 0},
      {18, 'C', ':', 0x5C, 0x95, 0xC7, 0x8E, 0x86, 0x5C, 0x83, 0x5C, 0x83, 0x74, 0x83, 0x67,  // the path
       '.', 'b', 'm', 'p'},
      {6, 0, 0, 0, 0x0C, 0x0B, 0x0A, 0x00, 1, 0, 0, 0},  // rest day Saturday, weeks from Monday
  });
}

Bytes Patched(Bytes bytes, size_t nOffset, std::initializer_list<BYTE> patch) {
  for (BYTE b : patch) bytes.at(nOffset++) = b;
  return bytes;
}

Bytes Cut(const Bytes &bytes, size_t nLength) { return Bytes(bytes.begin(), bytes.begin() + nLength); }

TEST(SettingsStreamTest, DefaultStreamIsByteExact) {
  CCalendarSettings s = MakeDefaultSettings();
  const Bytes bytes = SaveToBytes(s);
  ASSERT_EQ(bytes.size(), 245u);
  EXPECT_EQ(bytes, DefaultStream());
}

TEST(SettingsStreamTest, DistinctStreamIsByteExact) {
  CCalendarSettings s = MakeDistinctSettings();
  EXPECT_EQ(SaveToBytes(s), DistinctStream());
}

TEST(SettingsStreamTest, RoundTrips) {
  struct Case {
    const char *pszName;
    int nRules;  // -1: keep the record's four
    int nPath;   // -1: keep the record's 18 bytes
    size_t nSize;
    Bytes pathPrefix;
  };
  // 217 bytes, two a rule, the path and two more for a path of 255 bytes or more.
  const Case aCases[] = {
      {"distinct", -1, -1, 243, {18}},
      {"no rules", 0, -1, 235, {18}},
      {"path 254", -1, 254, 479, {0xFE}},
      {"path 255", -1, 255, 482, {0xFF, 0xFF, 0x00}},
      {"path 256", 0, 256, 475, {0xFF, 0x00, 0x01}},
      {"many rules", 5000, 0, 10217, {0x00}},
  };
  for (const Case &c : aCases) {
    SCOPED_TRACE(c.pszName);
    CCalendarSettings s = MakeDistinctSettings();
    if (c.nRules >= 0) {
      s.m_arrHolidays.RemoveAll();
      for (int i = 0; i < c.nRules; ++i) s.m_arrHolidays.Add(static_cast<WORD>(i * 37));
    }
    if (c.nPath >= 0) {
      std::string strPath;
      while (static_cast<int>(strPath.size()) < c.nPath) strPath += "\\壁紙";
      s.m_strBitmapPath = CString(strPath.data(), c.nPath);
    }
    const Bytes bytes = SaveToBytes(s);
    ASSERT_EQ(bytes.size(), c.nSize);
    const size_t nAt = 204 + 2 * static_cast<size_t>(s.m_arrHolidays.GetSize());
    EXPECT_EQ(Bytes(bytes.begin() + nAt, bytes.begin() + nAt + c.pathPrefix.size()), c.pathPrefix);
    // The week start, 1, closes every stream.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), Bytes({1, 0, 0, 0}));

    CCalendarSettings loaded = MakeDefaultSettings();
    const LoadResult r = LoadFromBytes(loaded, bytes);
    EXPECT_EQ(r.nResult, static_cast<int>(bytes.size()));
    EXPECT_EQ(r.nPosition, bytes.size());
    ExpectSameSettings(loaded, s);
  }
}

TEST(SettingsStreamTest, LoadStartsAtTheFilesPosition) {
  CCalendarSettings s = MakeDistinctSettings();
  const Bytes stream = SaveToBytes(s);
  CMemFile file(64);
  file.Write("\x01\x02\x03", 3);
  file.Write(stream.data(), static_cast<UINT>(stream.size()));
  file.Write("tail", 4);
  file.Seek(3, CFile::begin);
  CCalendarSettings loaded = MakeDefaultSettings();
  EXPECT_EQ(loaded.Load(&file), static_cast<int>(stream.size()));
  EXPECT_EQ(file.GetPosition(), 3 + stream.size());
  ExpectSameSettings(loaded, s);
}

TEST(SettingsStreamTest, SaveCountsWhatItWroteFromTheFilesPosition) {
  CCalendarSettings s = MakeDefaultSettings();
  CMemFile file(64);
  file.Write("lead", 4);
  EXPECT_EQ(s.Save(&file), 245u);
  EXPECT_EQ(file.GetLength(), 4u + 245u);
}

TEST(SettingsStreamTest, Versions) {
  CCalendarSettings source = MakeDistinctSettings();
  const Bytes stream = SaveToBytes(source);  // 4 rules, so the 0x0110 part ends at 196
  const size_t nOldEnd = 188 + 2 * 4;
  const CCalendarSettings before = MakeDefaultSettings();

  struct Case {
    const char *pszName;
    Bytes bytes;
    int nResult;
    ULONG_PTR nPosition;
  };
  Bytes newer = Patched(stream, 2, {0x40, 0x01});
  for (BYTE b : {1, 2, 3, 4, 5, 6, 7}) newer.push_back(b);
  const Case aCases[] = {
      {"wrong magic", Patched(stream, 0, {0xD1}), 0, 2},
      {"magic high byte", Patched(stream, 1, {0xBB}), 0, 2},
      {"0x0100", Patched(stream, 2, {0x00, 0x01}), 4, 4},
      {"0x010F", Patched(stream, 2, {0x0F, 0x01}), 4, 4},
      {"0x8000", Patched(stream, 2, {0x00, 0x80}), static_cast<int>(stream.size()), stream.size()},
      {"0x0110", Patched(Cut(stream, nOldEnd), 2, {0x10, 0x01}), static_cast<int>(nOldEnd), nOldEnd},
      {"0x0110 + more", Patched(stream, 2, {0x10, 0x01}), static_cast<int>(nOldEnd), nOldEnd},
      {"0x0120", Patched(Cut(stream, stream.size() - 4), 2, {0x20, 0x01}), static_cast<int>(stream.size() - 4),
       stream.size() - 4},
      {"0x0140 + extra", newer, static_cast<int>(stream.size()), stream.size()},
  };
  for (const Case &c : aCases) {
    SCOPED_TRACE(c.pszName);
    CCalendarSettings loaded = before;
    loaded.m_nWeekStart = 5;
    const LoadResult r = LoadFromBytes(loaded, c.bytes);
    EXPECT_EQ(r.nResult, c.nResult);
    EXPECT_EQ(r.nPosition, c.nPosition);

    CCalendarSettings expected = before;
    expected.m_nWeekStart = 5;
    if (c.nResult > 4) {
      // The base fields, the bridge flag and the rules come from every readable version.
      static_cast<CCalendarBaseSettings &>(expected) = source;
      expected.m_bBridgeHolidays = source.m_bBridgeHolidays;
      expected.m_arrHolidays = source.m_arrHolidays;
      if (c.nPosition == nOldEnd) {
        expected.m_crHoliday = source.m_crSunday;
      } else {
        expected.m_bSwapYearMonth = source.m_bSwapYearMonth;
        expected.m_crShadow = source.m_crShadow;
        expected.m_nBackground = source.m_nBackground;
        expected.m_nBitmapPlacement = source.m_nBitmapPlacement;
        expected.m_strBitmapPath = source.m_strBitmapPath;
        expected.m_nRestDay = source.m_nRestDay;
        expected.m_crHoliday = source.m_crHoliday;
        if (c.nPosition >= stream.size()) expected.m_nWeekStart = source.m_nWeekStart;
      }
    }
    ExpectSameSettings(loaded, expected);
  }
}

TEST(SettingsStreamTest, TrailingFieldsTravelInTheOldestVersionThatHoldsThem) {
  struct Case {
    int nHolidayCalendar;
    BOOL bEraByDate;
    int nLunarStyle;
    Bytes tail;  // after the factory stream's fields; empty: the stream stays 0x0130
    BYTE bVersion;  // the low byte of the version written
  };
  // 0x0130 is written whenever all three are 0, whatever else the record holds; 0x0150 while
  // the lunar style is 0; 0x0160, with the two fields of 0x0150, for any other lunar style,
  // one outside the styles included.
  const Case aCases[] = {
      {0, FALSE, 0, {}, 0x30},
      {1, FALSE, 0, {1, 0, 0, 0, 0, 0, 0, 0}, 0x50},
      {0, TRUE, 0, {0, 0, 0, 0, 1, 0, 0, 0}, 0x50},
      {1, TRUE, 0, {1, 0, 0, 0, 1, 0, 0, 0}, 0x50},
      {-7, 3, 0, {0xF9, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}, 0x50},
      {0, FALSE, 1, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 0x60},
      {1, FALSE, 3, {1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}, 0x60},
      {0, FALSE, -2, {0, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}, 0x60},
  };
  for (const Case &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nHolidayCalendar << " " << c.bEraByDate << " " << c.nLunarStyle);
    CCalendarSettings s = MakeDefaultSettings();
    s.m_nHolidayCalendar = c.nHolidayCalendar;
    s.m_bEraByDate = c.bEraByDate;
    s.m_nLunarStyle = c.nLunarStyle;
    const Bytes bytes = SaveToBytes(s);
    const Bytes expected =
        c.tail.empty() ? DefaultStream() : Join({Patched(DefaultStream(), 2, {c.bVersion, 0x01}), c.tail});
    EXPECT_EQ(bytes, expected);

    CCalendarSettings loaded = MakeDefaultSettings();
    const LoadResult r = LoadFromBytes(loaded, bytes);
    EXPECT_EQ(r.nResult, static_cast<int>(bytes.size()));
    ExpectSameSettings(loaded, s);
  }
}

TEST(SettingsStreamTest, OlderReadersSeeVersion0150AsTheStreamOfTheOtherFields) {
  // A reader that knows 0x0130 reads every later version as that and stops after the week
  // start: what it reads is the stream of the same record with both settings off.
  CCalendarSettings s = MakeDistinctSettings();
  const Bytes plain = SaveToBytes(s);
  s.m_nHolidayCalendar = 1;
  s.m_bEraByDate = TRUE;
  const Bytes bytes = SaveToBytes(s);
  ASSERT_EQ(bytes.size(), plain.size() + 8);
  EXPECT_EQ(Cut(Patched(bytes, 2, {0x30, 0x01}), plain.size()), plain);
  EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), Bytes({1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(SettingsStreamTest, TrailingFieldsReadOnlyWhenThere) {
  CCalendarSettings source = MakeDistinctSettings();
  source.m_nHolidayCalendar = 1;
  source.m_bEraByDate = TRUE;
  const Bytes stream = SaveToBytes(source);
  const size_t nWeekStartEnd = stream.size() - 8;
  Bytes extra = stream;
  for (BYTE b : {9, 9, 9, 9, 9}) extra.push_back(b);
  Bytes between = Patched(stream, 2, {0x4F, 0x01});
  struct Case {
    const char *pszName;
    Bytes bytes;
    size_t nConsumed;
    int nHolidayCalendar;  // expected; the record starts with 5 and 6
    BOOL bEraByDate;
  };
  const Case aCases[] = {
      {"whole", stream, stream.size(), 1, TRUE},
      {"extra bytes after", extra, stream.size(), 1, TRUE},
      {"0x0160", Patched(stream, 2, {0x60, 0x01}), stream.size(), 1, TRUE},
      {"era choice cut short", Cut(stream, stream.size() - 1), stream.size() - 4, 1, 6},
      {"era choice missing", Cut(stream, stream.size() - 4), stream.size() - 4, 1, 6},
      {"calendar cut short", Cut(stream, nWeekStartEnd + 3), nWeekStartEnd, 5, 6},
      {"both missing", Cut(stream, nWeekStartEnd), nWeekStartEnd, 5, 6},
      // Versions up to 0x014F are read as 0x0130, whatever follows.
      {"0x014F", between, nWeekStartEnd, 5, 6},
      {"0x0140", Patched(stream, 2, {0x40, 0x01}), nWeekStartEnd, 5, 6},
  };
  for (const Case &c : aCases) {
    SCOPED_TRACE(c.pszName);
    CCalendarSettings loaded = MakeDefaultSettings();
    loaded.m_nHolidayCalendar = 5;
    loaded.m_bEraByDate = 6;
    const LoadResult r = LoadFromBytes(loaded, c.bytes);
    EXPECT_EQ(r.nResult, static_cast<int>(c.nConsumed));
    EXPECT_EQ(r.nPosition, c.nConsumed);
    CCalendarSettings expected = source;
    expected.m_nHolidayCalendar = c.nHolidayCalendar;
    expected.m_bEraByDate = c.bEraByDate;
    ExpectSameSettings(loaded, expected);
  }
}

TEST(SettingsStreamTest, ReadersOf0150SeeVersion0160AsTheStreamWithoutTheLunarStyle) {
  // Such a reader takes 0x0160 as 0x0150 and stops after the era choice.
  CCalendarSettings s = MakeDistinctSettings();
  s.m_nHolidayCalendar = 1;
  const Bytes without = SaveToBytes(s);
  s.m_nLunarStyle = 2;
  const Bytes bytes = SaveToBytes(s);
  ASSERT_EQ(bytes.size(), without.size() + 4);
  EXPECT_EQ(Cut(Patched(bytes, 2, {0x50, 0x01}), without.size()), without);
  EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), Bytes({2, 0, 0, 0}));

  // And a stream cut before the lunar style keeps the style the record had.
  CCalendarSettings loaded = MakeDefaultSettings();
  loaded.m_nLunarStyle = 1;
  const LoadResult r = LoadFromBytes(loaded, Cut(bytes, bytes.size() - 1));
  EXPECT_EQ(r.nResult, static_cast<int>(without.size()));
  EXPECT_EQ(loaded.m_nLunarStyle, 1);
  EXPECT_EQ(loaded.m_nHolidayCalendar, 1);
}

}  // namespace
