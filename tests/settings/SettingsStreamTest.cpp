#include <afx.h>
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "settings/CalendarSettings.h"

namespace {

// The stream spelled out field by field, in the order it is written.
Bytes ExpectedStream(const CCalendarSettings &s) {
  const bool bCalendarFields = s.m_nHolidayCalendar != 0 || s.m_bEraByDate != 0;
  Bytes b;
  AppendWord(b, 0xBAD0);
  AppendWord(b, bCalendarFields ? 0x0150 : 0x0130);
  for (int n : {s.m_nColSpacing, s.m_nRowSpacing, s.m_bSameFontAsDate, s.m_nShadowDepth,
                s.m_nYearStyle, s.m_nMonthStyle, s.m_nTitleAlign})
    AppendDword(b, static_cast<DWORD>(n));
  AppendImage(b, &s.m_lfTitle, 60);
  AppendDword(b, s.m_crTitle);
  AppendDword(b, static_cast<DWORD>(s.m_nWeekdayStyle));
  AppendImage(b, &s.m_lfWeekday, 60);
  AppendDword(b, s.m_crSaturday);
  AppendDword(b, s.m_crSunday);
  AppendDword(b, static_cast<DWORD>(s.m_nTodayStyle));
  AppendDword(b, static_cast<DWORD>(s.m_bSixWeeks));
  AppendDword(b, s.m_crToday);
  AppendDword(b, static_cast<DWORD>(s.m_bBridgeHolidays));
  AppendDword(b, static_cast<DWORD>(s.m_arrHolidays.GetSize()));
  for (INT_PTR i = 0; i < s.m_arrHolidays.GetSize(); ++i) AppendWord(b, s.m_arrHolidays[i]);
  AppendDword(b, static_cast<DWORD>(s.m_bSwapYearMonth));
  AppendDword(b, s.m_crShadow);
  AppendDword(b, static_cast<DWORD>(s.m_nBackground));
  AppendDword(b, static_cast<DWORD>(s.m_nBitmapPlacement));
  const int nPath = s.m_strBitmapPath.GetLength();
  if (nPath < 255) {
    b.push_back(static_cast<BYTE>(nPath));
  } else {
    b.push_back(0xFF);
    AppendWord(b, static_cast<WORD>(nPath));
  }
  AppendImage(b, static_cast<LPCSTR>(s.m_strBitmapPath), static_cast<size_t>(nPath));
  AppendDword(b, static_cast<DWORD>(s.m_nRestDay));
  AppendDword(b, s.m_crHoliday);
  AppendDword(b, static_cast<DWORD>(s.m_nWeekStart));
  if (bCalendarFields) {
    AppendDword(b, static_cast<DWORD>(s.m_nHolidayCalendar));
    AppendDword(b, static_cast<DWORD>(s.m_bEraByDate));
  }
  return b;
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
  const Bytes head = {0xD0, 0xBA, 0x30, 0x01, 0x10, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                      0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  EXPECT_EQ(Cut(bytes, 32), head);
  // The title font's face name, 28 bytes into the font.
  const Bytes face = {0x82, 0x6C, 0x82, 0x72, 0x20, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E, 0x00};
  EXPECT_EQ(Bytes(bytes.begin() + 60, bytes.begin() + 74), face);
  EXPECT_EQ(bytes, ExpectedStream(s));
}

TEST(SettingsStreamTest, RoundTrips) {
  struct Case {
    const char *pszName;
    int nRules;  // -1: keep the record's
    int nPath;   // -1: keep the record's
    Bytes pathPrefix;
  };
  const Case aCases[] = {
      {"distinct", -1, -1, {}},
      {"no rules", 0, -1, {}},
      {"path 254", -1, 254, {0xFE}},
      {"path 255", -1, 255, {0xFF, 0xFF, 0x00}},
      {"path 256", 0, 256, {0xFF, 0x00, 0x01}},
      {"many rules", 5000, 0, {0x00}},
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
    EXPECT_EQ(bytes, ExpectedStream(s));
    if (!c.pathPrefix.empty()) {
      const size_t nAt = 204 + 2 * static_cast<size_t>(s.m_arrHolidays.GetSize());
      EXPECT_EQ(Bytes(bytes.begin() + nAt, bytes.begin() + nAt + c.pathPrefix.size()), c.pathPrefix);
    }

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

TEST(SettingsStreamTest, HolidayCalendarAndEraChoiceTravelAsVersion0150) {
  struct Case {
    int nHolidayCalendar;
    BOOL bEraByDate;
    size_t nSize;
  };
  // 0x0130 is written whenever both are off, whatever else the record holds.
  const Case aCases[] = {{0, FALSE, 245}, {1, FALSE, 253}, {0, TRUE, 253}, {1, TRUE, 253}, {-7, 3, 253}};
  for (const Case &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nHolidayCalendar << " " << c.bEraByDate);
    CCalendarSettings s = MakeDefaultSettings();
    s.m_nHolidayCalendar = c.nHolidayCalendar;
    s.m_bEraByDate = c.bEraByDate;
    const Bytes bytes = SaveToBytes(s);
    EXPECT_EQ(bytes.size(), c.nSize);
    EXPECT_EQ(bytes, ExpectedStream(s));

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

}  // namespace
