// Dates of the Gregorian calendar, counted on before its introduction as well, for the
// calendar model and for every program that checks or fixes a date.
#pragma once

#include <windows.h>

// Every fourth year, except centuries that 400 does not divide; also for years before 1.
BOOL AfxIsLeapYear(long long llYear);

// Days of month nMonth, 1 to 12, of the year; 0 for any other month.
int AfxGetDaysInMonth(long long llYear, int nMonth);

// The weekday, 0 Sunday to 6 Saturday, of a day of month nMonth, 1 to 12; a day before 1 or past
// the month's end gives the weekday of the real date it reaches. Any other arguments still give
// 0 to 6 and overflow nothing.
int AfxGetDayOfWeek(int nYear, int nMonth, int nDay);
