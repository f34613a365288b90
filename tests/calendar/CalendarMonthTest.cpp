/*
 * Checks what a newly built CalendarMonth reports while the clock is held at a fixed date, and
 * that the record is exactly as large as its 32-bit fields.
 */
#include <cstddef>
#include <cstring>
#include <new>

#include "CalendarFixture.h"

namespace {

TEST(CalendarMonthTest, NewModelShowsTheCurrentMonthWithNothingSet) {
  // Must exist before the model is built, so that the model takes its date from here.
  FixedToday today(2003, 6, 15);
  // Built over garbage, so a field the constructor forgets shows up.
  alignas(CalendarMonth) unsigned char abStorage[sizeof(CalendarMonth)];
  // The pattern is neither 0, 1 nor -1 in a 32-bit field, so it cannot pass for an expected value.
  std::memset(abStorage, 0xA5, sizeof abStorage);
  CalendarMonth *pMonth = new (abStorage) CalendarMonth;

  EXPECT_EQ(pMonth->GetTodayYear(), 2003);
  EXPECT_EQ(pMonth->GetTodayMonth(), 6);
  EXPECT_EQ(pMonth->GetTodayDay(), 15);
  EXPECT_EQ(pMonth->GetOffset(), 0);
  EXPECT_EQ(pMonth->GetYear(), 2003);
  EXPECT_EQ(pMonth->GetMonth(), 6);
  EXPECT_EQ(pMonth->GetWeekStart(), 0);
  EXPECT_EQ(pMonth->GetBridgeHolidays(), TRUE);
  EXPECT_EQ(pMonth->GetYearStyle(), -1);
  EXPECT_EQ(pMonth->GetMonthStyle(), -1);
  EXPECT_EQ(pMonth->GetWeekdayStyle(), -1);
  EXPECT_EQ(pMonth->GetHolidayCalendar(), 0);
  EXPECT_EQ(pMonth->GetEraByDate(), FALSE);
  // Covers all 372 slots, including those of days that do not exist, such as February 31.
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    for (int nDay = 1; nDay <= 31; ++nDay) EXPECT_FALSE(pMonth->IsHoliday(nMonth, nDay));
  }
  EXPECT_TRUE(pMonth->GetYearLabel().IsEmpty());
  EXPECT_TRUE(pMonth->GetMonthLabel().IsEmpty());
  for (int nWeekday = 0; nWeekday < 7; ++nWeekday) EXPECT_TRUE(pMonth->GetWeekdayLabel(nWeekday).IsEmpty());
  // Placement new into a local array: the destructor is run by hand and there is no memory to
  // free.
  pMonth->~CalendarMonth();
}

TEST(CalendarMonthTest, RecordKeepsItsPlainLayout) {
  // Thirteen 32-bit fields, then the 12 x 31 flags; the model checks their offsets itself.
  EXPECT_EQ(sizeof(CalendarMonth), (13 + 12 * 31) * 4u);
}

}  // namespace
