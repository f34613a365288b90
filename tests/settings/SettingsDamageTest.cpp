/*
 * Feeds damaged settings streams to the loader and checks that a failed load changes nothing in
 * the record. One test cuts a good stream at each length short of the whole, the other overwrites
 * its rule count or path length. Both save a factory record, load the altered bytes over a record
 * with different values, and compare result, file position and fields afterwards.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include "AllocationProbe.h"
#include "SettingsFixture.h"
#include "settings/CalendarSettings.h"

namespace {

// A record that carries more than the settings, as the chip does.
class CWiderRecord : public CCalendarSettings {
 public:
  int m_nOwn = 42;
};

void PatchDword(Bytes &bytes, size_t nOffset, DWORD dw) {
  for (int i = 0; i < 4; ++i) bytes.at(nOffset + i) = static_cast<BYTE>(dw >> (8 * i));
}

TEST(SettingsDamageTest, EveryTruncationLeavesTheRecordAsItWas) {
  CCalendarSettings source = MakeDefaultSettings();
  source.m_strBitmapPath = "c:\\bg.bmp";
  const Bytes stream = SaveToBytes(source);
  // Differs from the source in its fields, so a value stored before the load failed would show up
  // in the comparison.
  const CCalendarSettings before = MakeDistinctSettings();
  for (size_t nLength = 0; nLength < stream.size(); ++nLength) {
    SCOPED_TRACE(nLength);
    CWiderRecord record;
    // Assigns the settings part only, so m_nOwn keeps its 42 and shows a write past the settings.
    static_cast<CCalendarSettings &>(record) = before;
    const LoadResult r = LoadFromBytes(record, Bytes(stream.begin(), stream.begin() + nLength));
    if (nLength < 4) {
      EXPECT_EQ(r.nResult, 0);
    } else {
      EXPECT_GE(r.nResult, 4);
      EXPECT_LE(r.nResult, static_cast<int>(nLength));
    }
    // The file is left just after what was consumed.
    if (r.nResult != 0) {
      EXPECT_EQ(r.nPosition, static_cast<ULONG_PTR>(r.nResult));
    }
    EXPECT_LE(r.nPosition, nLength);
    ExpectSameSettings(record, before);
    EXPECT_EQ(record.m_nOwn, 42);
  }
}

TEST(SettingsDamageTest, UntrustedLengthsFailBeforeAllocating) {
  CCalendarSettings source = MakeDefaultSettings();
  const Bytes stream = SaveToBytes(source);  // 14 rules, empty path: 57 bytes follow the count
  // The count fills bytes 184 to 187. After 14 rules and 16 bytes of fixed fields the path prefix
  // is at 232, and 13 bytes remain of 245.
  const size_t nRulesAt = 188;
  const size_t nPathAt = 204 + 2 * 14;
  Bytes negative = stream, huge = stream, oneTooMany = stream, justFits = stream, longPath = stream,
        hugePath = stream;
  PatchDword(negative, nRulesAt - 4, 0xFFFFFFFF);
  PatchDword(huge, nRulesAt - 4, 0x7FFFFFFF);
  PatchDword(oneTooMany, nRulesAt - 4, 29);  // 58 bytes of rules
  PatchDword(justFits, nRulesAt - 4, 28);    // 56: read, and the stream then ends inside its tail
  longPath.at(nPathAt) = 13;                 // 12 bytes follow the prefix
  hugePath.resize(nPathAt);
  hugePath.insert(hugePath.end(), {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a', 'b'});
  struct Case {
    const char *pszName;
    const Bytes &bytes;
    int nResult;  // consumed up to the refused field
  };
  const Case aCases[] = {
      {"negative count", negative, static_cast<int>(nRulesAt)},
      {"huge count", huge, static_cast<int>(nRulesAt)},
      {"count past the end", oneTooMany, static_cast<int>(nRulesAt)},
      {"count that just fits", justFits, static_cast<int>(nRulesAt + 56)},
      {"path past the end", longPath, static_cast<int>(nPathAt + 1)},
      {"huge path", hugePath, static_cast<int>(nPathAt + 7)},
  };
  const CCalendarSettings before = MakeDistinctSettings();
  for (const Case &c : aCases) {
    SCOPED_TRACE(c.pszName);
    CCalendarSettings record = before;
    // At two bytes a rule, the huge count would ask for almost 4 GB, far over the 64 KB limit
    // below.
    AllocationProbe probe;
    const LoadResult r = LoadFromBytes(record, c.bytes);
    EXPECT_LT(probe.Largest(), 64u * 1024);
    EXPECT_EQ(r.nResult, c.nResult);
    EXPECT_EQ(r.nPosition, static_cast<ULONG_PTR>(c.nResult));
    ExpectSameSettings(record, before);
  }
}

}  // namespace
