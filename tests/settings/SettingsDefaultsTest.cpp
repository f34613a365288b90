/*
 * Checks the default values of the settings record, how fonts are built for it and how holiday
 * rules are packed into words. MakeDefaultSettings itself calls SetDefaults, so comparing a reset
 * record with a fresh one shows only that nothing old survives. What the defaults are is pinned by
 * the literal values in the first two tests.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SettingsFixture.h"
#include "ShownColour.h"
#include "settings/CalendarSettings.h"
#include "settings/HolidayRule.h"

namespace {

// The high byte is the month, the low byte a signed day code: 0x0C17 is month 12, day 23, while
// 0x01EB is month 1 with code -21, a weekday rule. Order matters, since the vectors are compared
// element by element.
const std::vector<WORD> kDefaultRules = {0x0101, 0x01EB, 0x020B, 0x0315, 0x041D, 0x0503, 0x0505,
                                         0x07E1, 0x09E1, 0x0917, 0x0AEB, 0x0B03, 0x0B17, 0x0C17};

std::vector<WORD> Rules(const CCalendarSettings &s) {
  std::vector<WORD> v;
  for (INT_PTR i = 0; i < s.m_arrHolidays.GetSize(); ++i) v.push_back(s.m_arrHolidays[i]);
  return v;
}

// A record that carries more than the settings, as the chip does.
class CWiderRecord : public CCalendarSettings {
 public:
  // Lies outside the settings part, so it must keep its 42 when only that part is assigned or
  // reset.
  int m_nOwn = 42;
};

TEST(SettingsDefaultsTest, FactoryValues) {
  const CCalendarSettings s = MakeDefaultSettings();
  EXPECT_EQ(s.m_nColSpacing, 16);
  EXPECT_EQ(s.m_nRowSpacing, 4);
  EXPECT_EQ(s.m_bSameFontAsDate, 1);
  EXPECT_EQ(s.m_nShadowDepth, 1);
  EXPECT_EQ(s.m_nYearStyle, 1);
  EXPECT_EQ(s.m_nMonthStyle, 1);
  EXPECT_EQ(s.m_nTitleAlign, 1);
  EXPECT_EQ(Shown(s.m_crTitle), Shown(0x808000));
  EXPECT_EQ(s.m_nWeekdayStyle, 3);
  EXPECT_EQ(Shown(s.m_crSaturday), Shown(0x800000));
  EXPECT_EQ(Shown(s.m_crSunday), Shown(0x000080));
  EXPECT_EQ(s.m_nTodayStyle, 3);
  EXPECT_EQ(s.m_bSixWeeks, 0);
  EXPECT_EQ(Shown(s.m_crToday), Shown(0x008000));
  EXPECT_EQ(s.m_bSwapYearMonth, 0);
  EXPECT_EQ(Shown(s.m_crShadow), Shown(0xC0C0C0));
  EXPECT_EQ(s.m_nBackground, 0);
  EXPECT_EQ(s.m_nBitmapPlacement, 1);
  EXPECT_TRUE(s.m_strBitmapPath.IsEmpty());
  EXPECT_EQ(s.m_nWeekStart, 0);
  EXPECT_EQ(s.m_nRestDay, 0);
  EXPECT_EQ(s.m_bBridgeHolidays, 1);
  EXPECT_EQ(Rules(s), kDefaultRules);
  EXPECT_EQ(Shown(s.m_crHoliday), Shown(s.m_crSunday));
  EXPECT_EQ(s.m_nHolidayCalendar, 0);
  EXPECT_EQ(s.m_bEraByDate, 0);
}

TEST(SettingsDefaultsTest, DefaultFontAtTheScreensResolution) {
  const CCalendarSettings s = MakeDefaultSettings();
  const LOGFONT &lf = s.m_lfTitle;
  EXPECT_EQ(lf.lfHeight, -19);  // 14 points at the stand-in's 96 dots per inch
  EXPECT_EQ(lf.lfWidth, 0);
  EXPECT_EQ(lf.lfEscapement, 0);
  EXPECT_EQ(lf.lfOrientation, 0);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_EQ(lf.lfStrikeOut, 0);
  EXPECT_EQ(lf.lfCharSet, 1);
  EXPECT_EQ(lf.lfOutPrecision | lf.lfClipPrecision | lf.lfQuality | lf.lfPitchAndFamily, 0);
  // The array includes the terminating zero, so the comparison also checks that the stored name
  // ends there.
  const BYTE abFace[] = {0x82, 0x6C, 0x82, 0x72, 0x20, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E, 0x00};
  EXPECT_EQ(memcmp(lf.lfFaceName, abFace, sizeof abFace), 0);
  EXPECT_EQ(memcmp(&s.m_lfWeekday, &s.m_lfTitle, sizeof(LOGFONT)), 0);
}

TEST(SettingsDefaultsTest, MakeLogFontCases) {
  struct Case {
    const char *pszFace;
    int nPoints;
    BYTE bItalic;
    BOOL bNormalWeight;
    LONG lHeight, lWeight;
    const char *pszStored;
  };
  // Heights are points * 96 / 72, rounded and negated. The last face has 35 characters, but
  // lfFaceName holds 32 bytes, so 31 are kept before the terminating zero.
  const Case aCases[] = {
      {"ＭＳ ゴシック", 14, 0, FALSE, -19, 700, "ＭＳ ゴシック"},
      {"Arial", 10, 1, TRUE, -13, 400, "Arial"},   // 13.33 rounds down
      {"Arial", 9, 0, TRUE, -12, 400, "Arial"},    // exactly 12
      {"Arial", 11, 0, TRUE, -15, 400, "Arial"},   // 14.67 rounds up
      {"", 0, 0, FALSE, 0, 700, ""},
      {"0123456789abcdef0123456789abcdefXYZ", 14, 0, FALSE, -19, 700, "0123456789abcdef0123456789abcde"},
  };
  CCalendarSettings s = MakeDefaultSettings();
  for (const Case &c : aCases) {
    LOGFONT lf;
    // A byte that MakeLogFont left unwritten would stay 0xCC and fail the checks on the name's
    // tail.
    memset(&lf, 0xCC, sizeof lf);
    s.MakeLogFont(c.pszFace, c.nPoints, c.bItalic, c.bNormalWeight, &lf);
    EXPECT_EQ(lf.lfHeight, c.lHeight) << c.pszFace << ' ' << c.nPoints;
    EXPECT_EQ(lf.lfWeight, c.lWeight) << c.pszFace;
    EXPECT_EQ(lf.lfItalic, c.bItalic);
    EXPECT_STREQ(lf.lfFaceName, c.pszStored);
    // Nothing of the old contents is left behind the name.
    for (size_t i = strlen(lf.lfFaceName); i < sizeof lf.lfFaceName; ++i) EXPECT_EQ(lf.lfFaceName[i], 0);
  }
}

TEST(SettingsDefaultsTest, SetDefaultsAgainReplacesTheRules) {
  CCalendarSettings s = MakeDistinctSettings();
  // MakeDistinctSettings leaves these two at 0, which is also their default, so they are set here
  // to give the reset something to undo.
  s.m_nHolidayCalendar = 1;
  s.m_bEraByDate = TRUE;
  s.m_arrHolidays.RemoveAll();
  // Sets the growth step to 100 while the array stays empty.
  s.m_arrHolidays.SetSize(0, 100);
  s.SetDefaults();
  // The second call starts from a filled list; appending without clearing would leave 28 rules
  // instead of 14.
  s.SetDefaults();
  EXPECT_EQ(Rules(s), kDefaultRules);
  ExpectSameSettings(s, MakeDefaultSettings());
  // The growth step survived: the first append took room for 100 rules.
  const WORD *pData = s.m_arrHolidays.GetData();
  // Adds 86 rules to the 14, filling the room for 100 exactly; an unmoved buffer shows that no
  // append had to reallocate.
  for (int i = 14; i < 100; ++i) s.m_arrHolidays.Add(0x0101);
  EXPECT_EQ(s.m_arrHolidays.GetData(), pData);
}

TEST(SettingsDefaultsTest, SetDefaultsThroughTheBaseReachesTheWholeRecord) {
  CWiderRecord record;
  // The cast selects the assignment of the settings part alone.
  static_cast<CCalendarSettings &>(record) = MakeDistinctSettings();
  CCalendarBaseSettings *pBase = &record;
  // The call goes through the base type, yet the rules and other fields of the derived record must
  // be reset too.
  pBase->SetDefaults();
  ExpectSameSettings(record, MakeDefaultSettings());
  EXPECT_EQ(record.m_nOwn, 42);
}

TEST(SettingsDefaultsTest, RuleWords) {
  struct Case {
    HolidayRule wRule;
    int nMonth, nDayCode;
  };
  const Case aCases[] = {
      {0x0101, 1, 1}, {0x01EB, 1, -21}, {0x0C17, 12, 23}, {0x0AEB, 10, -21}, {0xFF80, 255, -128}, {0x0000, 0, 0},
  };
  for (const Case &c : aCases) {
    EXPECT_EQ(GetRuleMonth(c.wRule), c.nMonth);
    EXPECT_EQ(GetRuleDayCode(c.wRule), c.nDayCode);
    EXPECT_EQ(MakeFixedRule(c.nMonth, c.nDayCode), c.wRule);
  }
  // The day code is -(10 * second argument + third): 2 and 1 give -21, stored as 0xEB; 5 and 6
  // give -56, stored as 0xC8.
  EXPECT_EQ(MakeWeekdayRule(1, 2, 1), 0x01EB);
  EXPECT_EQ(MakeWeekdayRule(7, 3, 1), 0x07E1);
  EXPECT_EQ(MakeWeekdayRule(3, 5, 6), 0x03C8);
}

}  // namespace
