/*
 * Checks what a newly constructed CalendarMonth holds and how its fields lie in memory. The first
 * test fixes the clock and constructs the model in prefilled storage, while the second needs only
 * sizes and offsets.
 */
#include <cstddef>
#include <cstring>
#include <new>

#include "CalendarFixture.h"

namespace {

TEST(CalendarMonthTest, NewModelShowsTheCurrentMonthWithNothingSet) {
  // Must precede the construction, which takes today's date from the clock.
  FixedToday today(2003, 6, 15);
  // Built over garbage, so a field the constructor forgets shows up.
  alignas(CalendarMonth) unsigned char abStorage[sizeof(CalendarMonth)];
  // An untouched BOOL would read 0xA5A5A5A5, which equals neither TRUE nor FALSE.
  std::memset(abStorage, 0xA5, sizeof abStorage);
  CalendarMonth *pMonth = new (abStorage) CalendarMonth;

  EXPECT_EQ(pMonth->m_nTodayYear, 2003);
  EXPECT_EQ(pMonth->m_nTodayMonth, 6);
  EXPECT_EQ(pMonth->m_nTodayDay, 15);
  EXPECT_EQ(pMonth->m_nOffset, 0);
  EXPECT_EQ(pMonth->m_nYear, 2003);
  EXPECT_EQ(pMonth->m_nMonth, 6);
  EXPECT_EQ(pMonth->m_nWeekStart, 0);
  EXPECT_EQ(pMonth->m_bBridgeHolidays, TRUE);
  EXPECT_EQ(pMonth->m_nYearStyle, -1);
  EXPECT_EQ(pMonth->m_nMonthStyle, -1);
  EXPECT_EQ(pMonth->m_nWeekdayStyle, -1);
  EXPECT_EQ(pMonth->m_nHolidayCalendar, 0);
  EXPECT_EQ(pMonth->m_bEraByDate, FALSE);
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    for (int nDay = 1; nDay <= 31; ++nDay) EXPECT_EQ(pMonth->m_abHoliday[nMonth - 1][nDay - 1], FALSE);
  }
  EXPECT_TRUE(pMonth->GetYearLabel().IsEmpty());
  EXPECT_TRUE(pMonth->GetMonthLabel().IsEmpty());
  for (int nWeekday = 0; nWeekday < 7; ++nWeekday) EXPECT_TRUE(pMonth->GetWeekdayLabel(nWeekday).IsEmpty());
  // Placement new has no matching delete here, so the destructor is called by hand.
  pMonth->~CalendarMonth();
}

TEST(CalendarMonthTest, RecordKeepsItsPlainLayout) {
  // Thirteen 32-bit fields, then the 12 x 31 flags row after row; nothing hidden in between.
  EXPECT_EQ(sizeof(CalendarMonth), (13 + 12 * 31) * 4u);
  // Sixth field, so five 4-byte fields lie before it: byte 20. The flags begin at byte 52 and the
  // record ends at 1540.
  EXPECT_EQ(offsetof(CalendarMonth, m_nMonth), 5 * 4u);
  EXPECT_EQ(offsetof(CalendarMonth, m_bBridgeHolidays), 10 * 4u);
  EXPECT_EQ(offsetof(CalendarMonth, m_bEraByDate), 12 * 4u);
  EXPECT_EQ(offsetof(CalendarMonth, m_abHoliday), 13 * 4u);
}

}  // namespace
