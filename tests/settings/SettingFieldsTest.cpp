/*
 * Checks the text form of the calendar settings against the records of the fixture. A value
 * travels from text into a record through ParseSetting, or through ApplySetting as a NAME=VALUE
 * assignment, and FormatSetting turns it back into text. One table drives the round trip and is
 * itself compared with the list from GetSettingFields, so a new field without a row fails. Other
 * tests cover holiday rules, fonts and colours, whose text has several spellings or leaves parts
 * out. The last one feeds in bad values and expects an exact message and an untouched record.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "settings/HolidayRuleText.h"
#include "settings/SettingFields.h"

namespace {

struct FieldCase {
  const char *pszName;
  const char *pszText;  // a value other than the factory one, in its text form
  // The member's name as DiffSettings reports it.
  const char *pszMember;
};

// One row per field: the name reaches its own member and its text comes back unchanged.
const FieldCase kFieldCases[] = {
    {"col-spacing", "9999", "m_nColSpacing"},
    {"row-spacing", "0", "m_nRowSpacing"},
    {"same-font-as-date", "0", "m_bSameFontAsDate"},
    {"shadow-depth", "99", "m_nShadowDepth"},
    {"year-style", "-1", "m_nYearStyle"},
    {"month-style", "7", "m_nMonthStyle"},
    {"title-align", "3", "m_nTitleAlign"},
    {"title-font", "IPAGothic,-33,400,italic,underline,strikeout,charset=128", "m_lfTitle"},
    {"title-colour", "#12AB9F", "m_crTitle"},
    {"weekday-style", "4", "m_nWeekdayStyle"},
    {"weekday-font", "ＭＳ Ｐゴシック,20,0", "m_lfWeekday"},
    {"saturday-colour", "#000000", "m_crSaturday"},
    {"sunday-colour", "#FFFFFF", "m_crSunday"},
    {"today-style", "0", "m_nTodayStyle"},
    {"six-weeks", "1", "m_bSixWeeks"},
    {"today-colour", "#010203", "m_crToday"},
    {"swap-year-month", "1", "m_bSwapYearMonth"},
    {"shadow-colour", "#C0C0C1", "m_crShadow"},
    {"background", "1", "m_nBackground"},
    {"bitmap-placement", "2", "m_nBitmapPlacement"},
    {"bitmap-path", "C:\\壁紙\\ソフト 1.bmp", "m_strBitmapPath"},
    // Any byte the sheet takes: the host prints control bytes escaped.
    {"bitmap-path", "a\tb\x1B", "m_strBitmapPath"},
    {"title-font", "IPA\nGothic,-19,700", "m_lfTitle"},
    {"week-start", "6", "m_nWeekStart"},
    {"rest-day", "1", "m_nRestDay"},
    {"bridge-holidays", "0", "m_bBridgeHolidays"},
    {"holidays", "12月 第5土曜日,  2月 31日, 0x0000, 0xFFFF,  5月 第1月曜日", "m_arrHolidays"},
    {"holiday-colour", "#FF0000", "m_crHoliday"},
    {"holiday-calendar", "1", "m_nHolidayCalendar"},
    {"era-by-date", "1", "m_bEraByDate"},
    {"lunar-style", "3", "m_nLunarStyle"},
};

TEST(SettingFieldsTest, EachNameSetsItsOwnMemberAndFormatsBackTheSameText) {
  // A set, because bitmap-path and title-font have two rows each: the 31 rows cover 29 names.
  std::set<std::string> covered;
  for (const FieldCase &c : kFieldCases) {
    SCOPED_TRACE(c.pszName);
    const CSettingField *pField = FindSettingField(c.pszName);
    ASSERT_NE(pField, nullptr);
    CCalendarSettings settings = MakeDefaultSettings();
    CString strError;
    ASSERT_TRUE(ParseSetting(settings, *pField, c.pszText, strError)) << static_cast<LPCSTR>(strError);
    // Exactly one name may differ. A value equal to the factory one would give an empty list, and
    // a field wired to the wrong member would give another name.
    EXPECT_EQ(DiffSettings(settings, MakeDefaultSettings()), std::vector<std::string>{c.pszMember});
    // Holds only if the row is written the way the formatter prints, for instance a colour with #
    // and upper-case digits.
    EXPECT_STREQ(FormatSetting(settings, *pField), c.pszText);
    covered.insert(c.pszName);
  }
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  for (int i = 0; i < nCount; ++i) EXPECT_EQ(covered.count(pFields[i].m_pszName), 1u) << pFields[i].m_pszName;
  // With every listed field found above, equal counts also rule out a row whose name is not in the
  // list, such as a second spelling.
  EXPECT_EQ(static_cast<size_t>(nCount), covered.size());
}

// Carries a whole record over field by field as text. The copy starts from the factory settings,
// so a field that is not carried over shows up wherever the original differs from them.
TEST(SettingFieldsTest, WholeRecordPrintedAndReadBackIsTheSameRecord) {
  CCalendarSettings original = MakeDistinctSettings();
  original.m_nRowSpacing = 7;  // the distinct record's -7 is outside what the sheet accepts
  original.m_nHolidayCalendar = 1;
  original.m_bEraByDate = TRUE;
  original.m_nLunarStyle = 2;
  // A face set from text is zero after its terminator; the distinct record's keeps a tail of
  // the factory name there.
  memset(original.m_lfTitle.lfFaceName, 0, sizeof original.m_lfTitle.lfFaceName);
  // Must follow the clearing: strcpy writes nine letters and one zero and leaves the rest of the
  // buffer alone.
  strcpy(original.m_lfTitle.lfFaceName, "IPAGothic");
  CCalendarSettings copy = MakeDefaultSettings();
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  for (int i = 0; i < nCount; ++i) {
    CString strError;
    // A font's text may contain an equals sign itself, as in charset=128, so ApplySetting has to
    // split at the first one.
    const CString strAssignment = CString(pFields[i].m_pszName) + "=" + FormatSetting(original, pFields[i]);
    EXPECT_TRUE(ApplySetting(copy, strAssignment, strError)) << static_cast<LPCSTR>(strError);
  }
  ExpectSameSettings(copy, original);
}

TEST(SettingFieldsTest, FactoryHolidaysPrintAsTheHolidayListShowsThem) {
  const CCalendarSettings settings = MakeDefaultSettings();
  // Rules are joined with a comma and a blank, and months and days are padded to two columns. That
  // is why two blanks stand before " 2月" but one before "10月".
  EXPECT_STREQ(FormatSetting(settings, *FindSettingField("holidays")),
               " 1月  1日,  1月 第2月曜日,  2月 11日,  3月 21日,  4月 29日,  5月  3日,  5月  5日,"
               "  7月 第3月曜日,  9月 第3月曜日,  9月 23日, 10月 第2月曜日, 11月  3日, 11月 23日, 12月 23日");
}

// In these words the high byte is the month. The low byte, read as signed, is a day when positive;
// otherwise its magnitude is ten times the week plus the weekday, counted from Sunday as 0. So
// 0xC8 is -56, week 5 and Saturday, while 0xEF is -17, week 1 and weekday 7, which has no name and
// prints as a bare "第1".
TEST(SettingFieldsTest, RuleTextsOfWordsTheListCannotBuildStillFollowItsTwoForms) {
  const struct {
    WORD wRule;
    const char *pszText;
    BOOL bEditable;
  } kCases[] = {
      {0x0CC8, "12月 第5土曜日", TRUE},  {0x021F, " 2月 31日", TRUE}, {0x0500, " 5月 第0日曜日", FALSE},
      {0x05EF, " 5月 第1", FALSE},        {0x0D01, "13月  1日", FALSE}, {0x0120, " 1月 32日", FALSE},
      {0x01C7, " 1月 第5", FALSE},         {0x0180, " 1月 第12", FALSE},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.pszText);
    EXPECT_STREQ(FormatHolidayRule(c.wRule), c.pszText);
    EXPECT_EQ(IsEditableHolidayRule(c.wRule), c.bEditable);
    HolidayRule wRead = 0;
    // Printing works for any of these words, but reading back succeeds just for the editable ones:
    // "13月  1日" is printed and then refused.
    EXPECT_EQ(ParseHolidayRule(c.pszText, wRead), c.bEditable);
    if (c.bEditable) {
      EXPECT_EQ(wRead, c.wRule);
    }
  }
}

// Padding, a leading zero, blanks around a rule and lower-case hexadecimal digits are all
// accepted. The rules replace the factory list instead of being added to it.
TEST(SettingFieldsTest, RulesReadWithOrWithoutTheListsPadding) {
  CCalendarSettings settings = MakeDefaultSettings();
  CString strError;
  ASSERT_TRUE(ApplySetting(settings, "holidays=1月1日,01月 第2月曜日 ,0x0c19,  11月 3日", strError));
  // The second word is January with low byte 0xEB, which is -21 as a signed byte: week 2, Monday.
  // The third was given as a raw word and is stored as it stands.
  const std::vector<WORD> expected = {0x0101, 0x01EB, 0x0C19, 0x0B03};
  // Fatal, because the loop below indexes the array up to the expected size.
  ASSERT_EQ(settings.m_arrHolidays.GetSize(), static_cast<INT_PTR>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(settings.m_arrHolidays[i], expected[i]);
  // An empty value is a valid empty list, whereas an empty piece between two commas is refused, as
  // the cases further down show.
  ASSERT_TRUE(ApplySetting(settings, "holidays=", strError));
  EXPECT_EQ(settings.m_arrHolidays.GetSize(), 0);
  EXPECT_STREQ(FormatSetting(settings, *FindSettingField("holidays")), "");
}

// Width and quality have no place in the text and survive. Italic and character set do have one,
// so leaving them out resets them instead of keeping the values set here.
TEST(SettingFieldsTest, FontKeepsThePartsItsTextDoesNotName) {
  CCalendarSettings settings = MakeDefaultSettings();
  settings.m_lfTitle.lfWidth = 5;
  settings.m_lfTitle.lfQuality = 3;
  settings.m_lfTitle.lfItalic = 1;
  settings.m_lfTitle.lfCharSet = 128;
  CString strError;
  ASSERT_TRUE(ApplySetting(settings, "title-font=IPAMincho,-12,700", strError));
  EXPECT_STREQ(settings.m_lfTitle.lfFaceName, "IPAMincho");
  EXPECT_EQ(settings.m_lfTitle.lfHeight, -12);
  EXPECT_EQ(settings.m_lfTitle.lfWeight, 700);
  EXPECT_EQ(settings.m_lfTitle.lfItalic, 0);
  EXPECT_EQ(settings.m_lfTitle.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(settings.m_lfTitle.lfWidth, 5);
  EXPECT_EQ(settings.m_lfTitle.lfQuality, 3);
  // A long face overwrites a short one whole: no bytes of the old name stay behind it.
  ASSERT_TRUE(ApplySetting(settings, "title-font=A,-12,700", strError));
  // Byte 0 is the "A". Had only a terminator been written after it, bytes 2 to 8 would still hold
  // letters of "IPAMincho".
  for (size_t i = 1; i < sizeof settings.m_lfTitle.lfFaceName; ++i) EXPECT_EQ(settings.m_lfTitle.lfFaceName[i], 0);
}

// Colours are spelt both ways, in names and values; they print one way.
TEST(SettingFieldsTest, ColoursTakeBothSpellingsAndBothForms) {
  for (const char *pszAssignment : {"title-colour=#12AB9F", "title-color=12ab9f", "title-colour=12AB9F"}) {
    CCalendarSettings settings = MakeDefaultSettings();
    CString strError;
    ASSERT_TRUE(ApplySetting(settings, pszAssignment, strError)) << pszAssignment;
    EXPECT_STREQ(FormatSetting(settings, *FindSettingField("title-colour")), "#12AB9F") << pszAssignment;
  }
  // Compares pointers: both spellings must lead to the same table entry, not to two alike.
  EXPECT_EQ(FindSettingField("title-color"), FindSettingField("title-colour"));
  // The other spelling applies to names that contain the word colour; it must not make a new name
  // out of the field six-weeks.
  EXPECT_EQ(FindSettingField("six-weeks-color"), nullptr);
}

// Fills all 32 bytes of the face and leaves no terminator, so a formatter that treated it as a C
// string would read past the array. The value can be printed but not read back, since the text
// form takes at most 31 bytes.
TEST(SettingFieldsTest, FaceFillingAllItsBytesPrintsWithinThem) {
  CCalendarSettings settings = MakeDefaultSettings();
  memset(settings.m_lfTitle.lfFaceName, 'F', sizeof settings.m_lfTitle.lfFaceName);
  settings.m_lfTitle.lfHeight = -12;
  settings.m_lfTitle.lfWeight = 400;
  EXPECT_STREQ(FormatSetting(settings, *FindSettingField("title-font")), (std::string(32, 'F') + ",-12,400").c_str());
}

// The end of the message for a refused font, shared by the cases below; the field name and the
// quoted value come before it.
const char kFontTakes[] =
    "a font FACE,HEIGHT,WEIGHT[,italic][,underline][,strikeout][,charset=N] with a face of at most 31 bytes, "
    "a height from -1000 to 1000, a weight from 0 to 1000 and N from 0 to 255";
const char kRuleTakes[] = "a holiday rule such as \" 1月  1日\", \" 1月 第2月曜日\" or 0x0101";

// Each case pins the whole message. Numbers get no trimming, so " 1" is refused with its blank,
// and a number too long for any integer type is refused instead of wrapping into range.
TEST(SettingFieldsTest, ValuesTheFieldCannotHoldAreRefusedAndChangeNothing) {
  // One byte more than a face may have, as the 32nd is needed for the terminator.
  const std::string strLongFace(32, 'F');
  // One byte over the limit of 256.
  const std::string strLongPath(257, 'p');
  const struct {
    std::string strAssignment;
    std::string strError;
  } kCases[] = {
      {"weekstart=1", "unknown setting \"weekstart\""},
      {"m_nWeekStart=1", "unknown setting \"m_nWeekStart\""},
      {"week-start", "\"week-start\" is not NAME=VALUE"},
      {"=1", "unknown setting \"\""},
      {"week-start=7", "week-start: \"7\" is not a whole number from 0 to 6"},
      {"week-start=", "week-start: \"\" is not a whole number from 0 to 6"},
      {"week-start= 1", "week-start: \" 1\" is not a whole number from 0 to 6"},
      {"year-style=-2", "year-style: \"-2\" is not a whole number from -1 to 5"},
      {"col-spacing=99999999999999999999", "col-spacing: \"99999999999999999999\" is not a whole number from 0 to 9999"},
      {"shadow-depth=1x", "shadow-depth: \"1x\" is not a whole number from 0 to 99"},
      {"six-weeks=2", "six-weeks: \"2\" is not 0 or 1"},
      {"six-weeks=yes", "six-weeks: \"yes\" is not 0 or 1"},
      {"title-colour=red", "title-colour: \"red\" is not a colour #RRGGBB or RRGGBB"},
      {"title-colour=#12345", "title-colour: \"#12345\" is not a colour #RRGGBB or RRGGBB"},
      {"title-colour=#1234567", "title-colour: \"#1234567\" is not a colour #RRGGBB or RRGGBB"},
      {"title-colour=#GG0000", "title-colour: \"#GG0000\" is not a colour #RRGGBB or RRGGBB"},
      {"title-colour=0x808000", "title-colour: \"0x808000\" is not a colour #RRGGBB or RRGGBB"},
      {"title-font=IPAGothic,-19", "title-font: \"IPAGothic,-19\" is not " + std::string(kFontTakes)},
      {"title-font=" + strLongFace + ",-19,700", "title-font: \"" + strLongFace + ",-19,700\" is not " + kFontTakes},
      {"title-font=IPAGothic,-1001,700", "title-font: \"IPAGothic,-1001,700\" is not " + std::string(kFontTakes)},
      {"title-font=IPAGothic,-19,1001", "title-font: \"IPAGothic,-19,1001\" is not " + std::string(kFontTakes)},
      {"title-font=IPAGothic,-19,700,bold", "title-font: \"IPAGothic,-19,700,bold\" is not " + std::string(kFontTakes)},
      {"title-font=IPAGothic,-19,700,charset=256",
       "title-font: \"IPAGothic,-19,700,charset=256\" is not " + std::string(kFontTakes)},
      {"bitmap-path=" + strLongPath,
       "bitmap-path: \"" + strLongPath + "\" is not a path of at most 256 bytes"},
      {"holidays=1月 1日, 13月 1日", "holidays: \"13月 1日\" is not " + std::string(kRuleTakes)},
      {"holidays=1月 32日", "holidays: \"1月 32日\" is not " + std::string(kRuleTakes)},
      {"holidays=1月 0日", "holidays: \"1月 0日\" is not " + std::string(kRuleTakes)},
      {"holidays=1月 第6月曜日", "holidays: \"1月 第6月曜日\" is not " + std::string(kRuleTakes)},
      {"holidays=1月 第1曜日", "holidays: \"1月 第1曜日\" is not " + std::string(kRuleTakes)},
      {"holidays=1月 1日 x", "holidays: \"1月 1日 x\" is not " + std::string(kRuleTakes)},
      {"holidays=1月 1日,,2月 2日", "holidays: \"\" is not " + std::string(kRuleTakes)},
      {"holidays=0x12345", "holidays: \"0x12345\" is not " + std::string(kRuleTakes)},
      {"holidays=0x12G4", "holidays: \"0x12G4\" is not " + std::string(kRuleTakes)},
      {"holiday-calendar=2", "holiday-calendar: \"2\" is not a whole number from 0 to 1"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.strAssignment);
    // The distinct record is used so that a refused value which reset its field to the factory
    // setting would be noticed too.
    CCalendarSettings settings = MakeDistinctSettings();
    CString strError;
    EXPECT_FALSE(ApplySetting(settings, c.strAssignment.c_str(), strError));
    // For holidays the message quotes just the failing rule, without the blank that followed the
    // comma: "13月 1日", not the whole list.
    EXPECT_STREQ(strError, c.strError.c_str());
    // A list with a good first rule and a bad second one must leave the old list whole, so no rule
    // may be stored before all have been read.
    ExpectSameSettings(settings, MakeDistinctSettings());
  }
}

}  // namespace
