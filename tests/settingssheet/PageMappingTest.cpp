// What each page takes from a settings record and gives back, without a window: the chip text's
// modes, the items that stand for stored values, and the values no item stands for.
#include <gtest/gtest.h>

#include "win32util/FixedToday.h"

#include <climits>
#include <cstring>

#include "SettingsComparison.h"
#include "dialogs/SettingsDayPage.h"
#include "dialogs/SettingsDispPage.h"
#include "dialogs/SettingsGeneralPage.h"
#include "dialogs/SettingsHolidayPage.h"
#include "dialogs/SettingsWeekPage.h"
#include "dialogs/SettingsYMPage.h"

namespace {

CCalendarSettings Defaults() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

// Mode 0 is the current month, 1 a month relative to it, 2 a fixed month. Direction 0 means
// forward and 1 backward, and the count has no sign.
TEST(GeneralPageMapping, TextsOpenInTheModeTheChipReadsThem) {
  const FixedToday today(2026, 12, 18);
  struct Case {
    const char *pszText;
    int nMode, nCount, nDirection, nYear, nMonth;
  };
  // Up to three digits are a relative count, so "123" is 123 months ahead; from four digits on,
  // the last two are the month, so "0302" is 2003/2. Two-digit years from 30 up fall in the 1900s
  // and lower ones in the 2000s. Numbers too large stop at INT_MAX: "99999999999" becomes
  // 2147483647, which splits into year 21474836 and month 47. Months are not checked here, so 0
  // and 13 pass through. In modes 0 and 1 the fixed fields show today's 2026/12.
  const Case aCases[] = {
      {"0", 0, 0, 0, 2026, 12},        {"", 0, 0, 0, 2026, 12},          {"+1", 1, 1, 0, 2026, 12},
      {"-1", 1, 1, 1, 2026, 12},       {"  +5 note", 1, 5, 0, 2026, 12}, {"123", 1, 123, 0, 2026, 12},
      {"0302", 2, 0, 0, 2003, 2},      {"2003/01", 2, 0, 0, 2003, 1},    {"03/1", 2, 0, 0, 2003, 1},
      {"30/1", 2, 0, 0, 1930, 1},      {"29/1", 2, 0, 0, 2029, 1},       {"200301", 2, 0, 0, 2003, 1},
      {"2003/00", 2, 0, 0, 2003, 0},   {"2003/13", 2, 0, 0, 2003, 13},   {"2003/01 memo 7", 2, 0, 0, 2003, 1},
      {"99999999999/1", 2, 0, 0, INT_MAX, 1}, {"2003/99999999999", 2, 0, 0, 2003, INT_MAX},
      {"-12", 1, 12, 1, 2026, 12},  {"99999999999", 2, 0, 0, 21474836, 47},
  };
  for (const Case &c : aCases) {
    CSettingsGeneralPage page;
    page.LoadFromSettings(c.pszText, Defaults());
    EXPECT_EQ(page.m_nMonthMode, c.nMode) << '"' << c.pszText << '"';
    EXPECT_EQ(page.m_nMonthCount, c.nCount) << '"' << c.pszText << '"';
    EXPECT_EQ(page.m_nDirection, c.nDirection) << '"' << c.pszText << '"';
    EXPECT_EQ(page.m_nFixedYear, c.nYear) << '"' << c.pszText << '"';
    EXPECT_EQ(page.m_nFixedMonth, c.nMonth) << '"' << c.pszText << '"';
  }
}

// Storing is the reverse of the loading test above, but yields one spelling: a sign is written
// even for a count of zero, and the month has two digits.
TEST(GeneralPageMapping, ModesWriteTheTextInOneForm) {
  const FixedToday today(2026, 12, 18);
  struct Case {
    int nMode, nCount, nDirection, nYear, nMonth;
    const char *pszText;
  };
  // Fields that belong to another mode are filled in as well and must not leak into the text: mode
  // 0 with count 5 is still "0". A mode of -1, with no choice made, also writes "0".
  const Case aCases[] = {{0, 5, 1, 2003, 1, "0"},      {1, 3, 0, 2003, 1, "+3"},     {1, 3, 1, 2003, 1, "-3"},
                         {1, 0, 0, 2003, 1, "+0"},     {2, 3, 1, 2003, 1, "2003/01"}, {2, 0, 0, 9999, 12, "9999/12"},
                         {-1, 3, 0, 2003, 1, "0"}};
  for (const Case &c : aCases) {
    CSettingsGeneralPage page;
    page.m_nMonthMode = c.nMode;
    page.m_nMonthCount = c.nCount;
    page.m_nDirection = c.nDirection;
    page.m_nFixedYear = c.nYear;
    page.m_nFixedMonth = c.nMonth;
    page.m_nColSpacing = 7;
    page.m_nRowSpacing = 9;
    // The starting text matches none of the expected ones, so a mode that wrote nothing would
    // fail.
    CString strText = "unchanged";
    CCalendarSettings settings = Defaults();
    page.StoreToSettings(strText, settings);
    EXPECT_STREQ(strText, c.pszText) << "mode " << c.nMode;
    EXPECT_EQ(settings.m_nColSpacing, 7);
    EXPECT_EQ(settings.m_nRowSpacing, 9);
  }
}

// Combo items and the values they store, as the pages list them.
struct ItemValue {
  int nIndex;
  int nValue;
};

// Loading each value gives its item, and storing each item gives its value back.
template <class TPage, size_t N>
void ExpectItemsStandForValues(const ItemValue (&aItems)[N], int CCalendarBaseSettings::*pnStored,
                               int TPage::*pnIndex) {
  // TPage is deduced from pnIndex and N from the table, so a call names just the table and the two
  // members it links.
  for (const ItemValue &item : aItems) {
    CCalendarSettings settings = Defaults();
    // The member pointer belongs to the base class and is applied to the derived record, which the
    // language allows without a cast.
    settings.*pnStored = item.nValue;
    TPage page;
    page.LoadFromSettings(settings);
    EXPECT_EQ(page.*pnIndex, item.nIndex) << "stored value " << item.nValue;
    // 99 wipes out the loaded value; without it a StoreToSettings that did nothing would still
    // pass the next check.
    settings.*pnStored = 99;
    page.StoreToSettings(settings);
    EXPECT_EQ(settings.*pnStored, item.nValue) << "item " << item.nIndex;
  }
}

TEST(PageMapping, EveryItemStandsForItsStoredStyle) {
  // The item order is not the value order: year item 3 stores 4 while item 4 stores 2. The first
  // item stores -1. A new style needs its row here as well as its item on the page.
  const ItemValue aYear[] = {{0, -1}, {1, 0}, {2, 1}, {3, 4}, {4, 2}, {5, 3}, {6, 5}};
  // Month item 3 stores 6, and the items after it fall behind by one until item 8, which stores 7.
  const ItemValue aMonth[] = {{0, -1}, {1, 0}, {2, 1}, {3, 6}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 7}};
  // The enlarged styles come last, the strongest first.
  const ItemValue aToday[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 4}, {5, 3}};
  // Here the order is regular: the stored value is the item index minus one.
  const ItemValue aWeekday[] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
  ExpectItemsStandForValues(aYear, &CCalendarBaseSettings::m_nYearStyle, &CSettingsYMPage::m_nYearStyleIndex);
  ExpectItemsStandForValues(aMonth, &CCalendarBaseSettings::m_nMonthStyle, &CSettingsYMPage::m_nMonthStyleIndex);
  ExpectItemsStandForValues(aToday, &CCalendarBaseSettings::m_nTodayStyle, &CSettingsDayPage::m_nTodayStyleIndex);
  ExpectItemsStandForValues(aWeekday, &CCalendarBaseSettings::m_nWeekdayStyle,
                            &CSettingsWeekPage::m_nWeekdayStyleIndex);
}

// Values no item stands for, on pages never shown: what comes back after OK.
TEST(PageMapping, ValuesWithoutAnItemComeBackAsThePagesDecide) {
  // Most of these values lie just past the last item, such as year style 6 where the items end at
  // 5; month style -2 lies just below the first.
  CCalendarSettings settings = Defaults();
  settings.m_nYearStyle = 6;
  settings.m_nMonthStyle = -2;
  settings.m_nTitleAlign = 4;
  settings.m_nWeekdayStyle = 5;
  settings.m_nWeekStart = 7;
  settings.m_nTodayStyle = 6;
  settings.m_nBackground = 2;
  settings.m_nBitmapPlacement = 3;
  CSettingsYMPage pageYM;
  CSettingsWeekPage pageWeek;
  CSettingsDayPage pageDay;
  CSettingsDispPage pageDisp;
  pageYM.LoadFromSettings(settings);
  pageWeek.LoadFromSettings(settings);
  pageDay.LoadFromSettings(settings);
  pageDisp.LoadFromSettings(settings);
  // The pages store into a copy of what they loaded, so a field a page leaves alone keeps its odd
  // value and a field it resets shows the replacement.
  CCalendarSettings stored = settings;
  pageYM.StoreToSettings(stored);
  pageWeek.StoreToSettings(stored);
  pageDay.StoreToSettings(stored);
  pageDisp.StoreToSettings(stored);
  // The style lists fall back to their first item, which stores -1 for year, month and weekday but
  // 0 for today; the alignment and the week start fall back to 0.
  EXPECT_EQ(stored.m_nYearStyle, -1);
  EXPECT_EQ(stored.m_nMonthStyle, -1);
  EXPECT_EQ(stored.m_nTitleAlign, 0);
  EXPECT_EQ(stored.m_nWeekdayStyle, -1);
  EXPECT_EQ(stored.m_nWeekStart, 0);
  EXPECT_EQ(stored.m_nTodayStyle, 0);
  // Background and placement are not corrected as long as the page has no window: 2 and 3 come
  // back as they went in.
  EXPECT_EQ(stored.m_nBackground, 2);
  EXPECT_EQ(stored.m_nBitmapPlacement, 3);
}

TEST(DatePageMapping, LunarStyleItemsAndValuesWithoutAnItem) {
  struct Case {
    int nStored;
    int nShown;
    int nChosen;  // -1: the page left as shown
    int nBack;
  };
  // For the stored values 0 to 3 the item index equals the value, so choosing item 3 over a stored
  // 0 stores 3.
  const Case aCases[] = {
      {0, 0, -1, 0}, {1, 1, -1, 1}, {2, 2, -1, 2}, {3, 3, -1, 3}, {0, 0, 3, 3}, {3, 3, 0, 0}, {2, 2, 1, 1},
      // A value no item stands for shows the first item and stays, unless another is chosen.
      {7, 0, -1, 7}, {-1, 0, -1, -1}, {INT_MIN, 0, 2, 2}, {4, 0, 0, 4},
  };
  for (const Case &c : aCases) {
    CCalendarSettings settings = Defaults();
    settings.m_nLunarStyle = c.nStored;
    CSettingsDayPage page;
    page.LoadFromSettings(settings);
    EXPECT_EQ(page.m_nLunarStyleIndex, c.nShown) << "stored " << c.nStored;
    // Choosing the item already shown counts as no change: a stored 4 shows item 0, and setting
    // item 0 again still gives back 4.
    if (c.nChosen >= 0) page.m_nLunarStyleIndex = c.nChosen;
    page.StoreToSettings(settings);
    EXPECT_EQ(settings.m_nLunarStyle, c.nBack) << "stored " << c.nStored << ", chosen " << c.nChosen;
  }
}

TEST(WeekdayPageMapping, RestDayAndWeekStart) {
  struct Case {
    int nRestDay, nWeekStart;
    int bUse, nRestIndex;
    int nStoredRestDay, nStoredWeekStart;
  };
  // The rest day is stored as index plus one, with 0 for none: 6 shows index 5 and returns as 6.
  // Zero and negative values leave the box unticked. Values from 7 up show a ticked box with an
  // index past the weekdays, 7 giving 6 and 9 giving 8, and are stored as 0. A week start outside
  // 0 to 6 becomes 0.
  const Case aCases[] = {{0, 0, 0, 0, 0, 0},  {6, 6, 1, 5, 6, 6},   {1, 3, 1, 0, 1, 3},
                         {-3, -1, 0, 0, 0, 0}, {7, 7, 1, 6, 0, 0},  {9, 100, 1, 8, 0, 0}};
  for (const Case &c : aCases) {
    CCalendarSettings settings = Defaults();
    settings.m_nRestDay = c.nRestDay;
    settings.m_nWeekStart = c.nWeekStart;
    CSettingsWeekPage page;
    page.LoadFromSettings(settings);
    EXPECT_EQ(page.m_bUseRestDay, c.bUse) << "rest day " << c.nRestDay;
    EXPECT_EQ(page.m_nRestDayIndex, c.nRestIndex) << "rest day " << c.nRestDay;
    page.StoreToSettings(settings);
    EXPECT_EQ(settings.m_nRestDay, c.nStoredRestDay) << "rest day " << c.nRestDay;
    EXPECT_EQ(settings.m_nWeekStart, c.nStoredWeekStart) << "week start " << c.nWeekStart;
  }
  // A rest day chosen and then switched off is not stored.
  CCalendarSettings settings = Defaults();
  CSettingsWeekPage page;
  page.LoadFromSettings(settings);
  // Index 4 would be stored as 5 if the box were ticked; the unticked box takes precedence and 0
  // is stored.
  page.m_nRestDayIndex = 4;
  page.m_bUseRestDay = 0;
  page.StoreToSettings(settings);
  EXPECT_EQ(settings.m_nRestDay, 0);
}

TEST(HolidayPageMapping, OnlyOneIsTheLawAndOtherValuesOffStayAsTheyWere) {
  struct Case {
    int nStored, bShown;
    int bChosen, nBack;
  };
  // A stored 2 shows an unticked box and survives if it stays unticked; ticking it stores 1.
  // Unticking a stored 1 stores 0, so the page must tell a box switched off from one that was
  // never on.
  for (const Case &c : {Case{0, 0, 0, 0}, Case{1, 1, 1, 1}, Case{2, 0, 0, 2}, Case{2, 0, 1, 1}, Case{1, 1, 0, 0}}) {
    CCalendarSettings settings = Defaults();
    settings.m_nHolidayCalendar = c.nStored;
    CSettingsHolidayPage page;
    page.LoadFromSettings(settings);
    EXPECT_EQ(page.m_bHolidayCalendar, c.bShown) << "stored " << c.nStored;
    page.m_bHolidayCalendar = c.bChosen;
    page.StoreToSettings(settings);
    EXPECT_EQ(settings.m_nHolidayCalendar, c.nBack) << "stored " << c.nStored << ", chosen " << c.bChosen;
  }
}

TEST(AppearancePageMapping, ShadowOffStoresDepthZero) {
  struct Case {
    int nDepth, bShadow, nStored;
  };
  // The box is ticked for a depth above zero. A negative depth therefore loads as off and is
  // stored as 0, while 150 is not limited here because no edit control checks it.
  for (const Case &c : {Case{0, 0, 0}, Case{5, 1, 5}, Case{-2, 0, 0}, Case{150, 1, 150}}) {
    CCalendarSettings settings = Defaults();
    settings.m_nShadowDepth = c.nDepth;
    CSettingsDispPage page;
    page.LoadFromSettings(settings);
    EXPECT_EQ(page.m_bShadow, c.bShadow) << "depth " << c.nDepth;
    page.StoreToSettings(settings);
    EXPECT_EQ(settings.m_nShadowDepth, c.nStored) << "depth " << c.nDepth;
  }
  CCalendarSettings settings = Defaults();
  CSettingsDispPage page;
  page.LoadFromSettings(settings);
  // A depth left in the field does not bring the shadow back: with the box off, 5 is stored as 0.
  page.m_nShadowDepth = 5;
  page.m_bShadow = 0;
  page.StoreToSettings(settings);
  EXPECT_EQ(settings.m_nShadowDepth, 0);
}

// The pages load from one record and store into another that starts from the defaults, so a field
// that a page loads but forgets to store shows up as a difference wherever its value is not the
// default.
TEST(PageMapping, EveryFieldOfPagesNeverShownComesBackUnchanged) {
  CCalendarSettings settings = Defaults();
  // The values from here on must be ones the pages can represent. A year style of 6, for instance,
  // would come back as -1 and fail for a reason this test is not about.
  settings.m_nColSpacing = 11;
  settings.m_nRowSpacing = 12;
  settings.m_bSameFontAsDate = 1;
  // The depth has to be positive: zero or less loads as an unticked shadow and is stored as 0.
  settings.m_nShadowDepth = 3;
  settings.m_crShadow = 0x123456;
  settings.m_nBackground = 1;
  settings.m_nBitmapPlacement = 2;
  // The two bytes 0x83 0x5C are one Shift-JIS character whose second byte equals a backslash. Code
  // that looked for folder separators byte by byte would split the name there.
  settings.m_strBitmapPath = "C:\\bmp\\\x83\x5c.bmp";
  settings.m_nYearStyle = 5;
  settings.m_nMonthStyle = 7;
  settings.m_nTitleAlign = 3;
  settings.m_bSwapYearMonth = 1;
  settings.m_crTitle = 0x010203;
  // Face names that fill their 32 bytes without a terminator travel as they were loaded.
  std::memset(settings.m_lfTitle.lfFaceName, 'T', sizeof settings.m_lfTitle.lfFaceName);
  std::memset(settings.m_lfWeekday.lfFaceName, 'W', sizeof settings.m_lfWeekday.lfFaceName);
  settings.m_nWeekdayStyle = 4;
  settings.m_nWeekStart = 1;
  settings.m_nRestDay = 3;
  settings.m_crSaturday = 0x0A0B0C;
  settings.m_crSunday = 0x0D0E0F;
  settings.m_nTodayStyle = 5;
  settings.m_bSixWeeks = 1;
  settings.m_crToday = 0x102030;
  settings.m_bBridgeHolidays = 0;
  settings.m_arrHolidays.RemoveAll();
  // The list is unsorted, holds 0x0101 twice and includes the extremes 0x0000 and 0xFFFF; the page
  // must keep order, duplicates and odd values alike.
  for (WORD w : {0x0505, 0x0101, 0x01EB, 0x0000, 0xFFFF, 0x0101}) settings.m_arrHolidays.Add(w);
  settings.m_crHoliday = 0x405060;
  settings.m_nHolidayCalendar = 1;
  settings.m_bEraByDate = 1;

  const FixedToday today(2026, 12, 18);
  CSettingsGeneralPage pageGeneral;
  CSettingsDispPage pageDisp;
  CSettingsYMPage pageYM;
  CSettingsWeekPage pageWeek;
  CSettingsDayPage pageDay;
  CSettingsHolidayPage pageHoliday;
  // The text is already in the form the page writes, so it can be expected back letter for letter;
  // "2003/1" would return as "2003/01".
  pageGeneral.LoadFromSettings("2003/01", settings);
  pageDisp.LoadFromSettings(settings);
  pageYM.LoadFromSettings(settings);
  pageWeek.LoadFromSettings(settings);
  pageDay.LoadFromSettings(settings);
  pageHoliday.LoadFromSettings(settings);

  // Starting from the settings that were loaded would hide a field no page stores, so the target
  // begins as plain defaults.
  CCalendarSettings stored = Defaults();
  CString strText;
  pageGeneral.StoreToSettings(strText, stored);
  pageDisp.StoreToSettings(stored);
  pageYM.StoreToSettings(stored);
  pageWeek.StoreToSettings(stored);
  pageDay.StoreToSettings(stored);
  pageHoliday.StoreToSettings(stored);
  EXPECT_STREQ(strText, "2003/01");
  EXPECT_EQ(DiffSettings(stored, settings), std::vector<std::string>{});
}

}  // namespace
