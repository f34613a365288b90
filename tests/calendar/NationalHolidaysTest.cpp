#include <initializer_list>
#include <set>
#include <vector>

#include "CalendarFixture.h"

namespace {

struct CYearList {
  int nYear;
  std::vector<int> vDays;  // month * 100 + day
};

const CYearList g_aPublishedList[] = {
#include "JapanHolidayList.inc"
};

class NationalHolidaysTest : public CalendarFixture {
 protected:
  NationalHolidaysTest() { ApplySetting(&CCalendarSettings::m_nHolidayCalendar, 1); }

  // Every flag of the year as month * 100 + day, slots past a month's end included.
  std::vector<int> FlaggedDays() const {
    std::vector<int> v;
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
      for (int nDay = 1; nDay <= 31; ++nDay) {
        if (m_month.IsHoliday(nMonth, nDay)) v.push_back(nMonth * 100 + nDay);
      }
    }
    return v;
  }

  std::vector<int> Apply(int nYear, int nMonth, const CWordArray &arrRules) {
    SetTarget(nYear, nMonth);
    m_month.ApplyHolidays(arrRules);
    return FlaggedDays();
  }
};

TEST_F(NationalHolidaysTest, EveryYearMatchesThePublishedList) {
  // The law decides alone: the factory rules add nothing and the bridge flag plays no part, the
  // law's own day between two holidays is kept either way.
  const CWordArray arrNone, arrFactory = DefaultRules();
  for (const CWordArray *pRules : {&arrNone, &arrFactory}) {
    for (const BOOL bBridge : {TRUE, FALSE}) {
      ApplySetting(&CCalendarSettings::m_bBridgeHolidays, bBridge);
      for (const CYearList &year : g_aPublishedList) {
        SCOPED_TRACE(testing::Message() << year.nYear << (pRules == &arrNone ? " no rules" : " factory rules")
                                        << " bridge " << bBridge);
        EXPECT_EQ(Apply(year.nYear, 6, *pRules), year.vDays);
      }
    }
  }
}

TEST_F(NationalHolidaysTest, YearsBeforeTheListAndTheTargetMonth) {
  struct {
    int nYear, nMonth;
    std::vector<int> vDays;
  } const aCases[] = {
      // In force from 20 July 1948: its first holidays were in the autumn.
      {1948, 1, {923, 1103, 1123}},
      {1947, 9, {}},
      {1, 1, {}},
      // The whole year is flagged whichever month is shown; 30 April lies between two months'
      // holidays.
      {2019, 2, {101, 114, 211, 321, 429, 430, 501, 502, 503, 504, 505, 506, 715, 811, 812, 916, 923, 1014, 1022,
                 1103, 1104, 1123}},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nYear << "/" << c.nMonth);
    EXPECT_EQ(Apply(c.nYear, c.nMonth, Rules({})), c.vDays);
  }
}

TEST_F(NationalHolidaysTest, UserRulesAddTheirDaysAfterTheLaw) {
  struct {
    const char *pszName;
    int nHolidayCalendar;
    BOOL bBridge;
    int nYear;
    CWordArray arrRules;
    std::vector<int> vAdded;  // flagged besides the law's days of that year, if the law applies
  } const aCases[] = {
      // 5 November 2003: 3 November, the law's, counts as a flag set before it.
      {"bridge to a law day", 1, TRUE, 2003, Rules({0x0B05}), {1104, 1105}},
      {"no bridge", 1, FALSE, 2003, Rules({0x0B05}), {1105}},
      // 28 December 2003 is a Sunday: the rule list's substitute is the very next day.
      {"own substitute", 1, TRUE, 2003, Rules({0x0C1C}), {1228, 1229}},
      // The factory words are superseded, also where the law has no such day that year.
      {"factory words", 1, TRUE, 2019, Rules({0x0C17, 0x09E1, 0x0101}), {}},
      // A word the factory list lacks adds its day.
      {"own day", 1, TRUE, 2019, Rules({0x0C18, 0x0C17}), {1224}},
      // Any other calendar value is the rule list alone.
      {"calendar 0", 0, TRUE, 2019, Rules({0x0C17}), {1223}},
      {"calendar 2", 2, TRUE, 2019, Rules({0x0C17}), {1223}},
      {"calendar -1", -1, TRUE, 2019, Rules({}), {}},
  };
  for (const auto &c : aCases) {
    SCOPED_TRACE(c.pszName);
    ApplySetting(&CCalendarSettings::m_nHolidayCalendar, 1);
    const std::vector<int> vLaw = Apply(c.nYear, 12, Rules({}));
    ApplySetting(&CCalendarSettings::m_nHolidayCalendar, c.nHolidayCalendar);
    ApplySetting(&CCalendarSettings::m_bBridgeHolidays, c.bBridge);
    std::set<int> setExpected(c.vAdded.begin(), c.vAdded.end());
    if (c.nHolidayCalendar == 1) setExpected.insert(vLaw.begin(), vLaw.end());
    EXPECT_EQ(Apply(c.nYear, 12, c.arrRules), std::vector<int>(setExpected.begin(), setExpected.end()));
  }
}

}  // namespace
