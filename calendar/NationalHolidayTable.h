// Japan's national holidays as the Act on National Holidays (in force from 20 July 1948), its
// amendments and the special laws for single days have set them, with the years each was in
// force, and the dates from which the day-after rules held.
#pragma once

#include <climits>

enum ENationalDay {
  kFixedDay,         // m_nDay of the month
  kNthMonday,        // the m_nDay-th Monday of the month
  kVernalEquinox,    // in March
  kAutumnalEquinox,  // in September
};

struct CNationalHoliday {
  int m_nFirstYear;  // in force from this year to the last one, both included
  int m_nLastYear;
  int m_nMonth;
  ENationalDay m_eDay;
  int m_nDay;
};

inline constexpr int kInForce = INT_MAX;

inline constexpr CNationalHoliday g_aNationalHolidays[] = {
    {1949, kInForce, 1, kFixedDay, 1},       // New Year's Day
    {1949, 1999, 1, kFixedDay, 15},          // Coming of Age Day
    {2000, kInForce, 1, kNthMonday, 2},      //   moved to the second Monday
    {1967, kInForce, 2, kFixedDay, 11},      // National Foundation Day
    {2020, kInForce, 2, kFixedDay, 23},      // the Emperor's Birthday
    {1949, kInForce, 3, kVernalEquinox, 0},  // Vernal Equinox Day
    {1949, 1988, 4, kFixedDay, 29},          // the Emperor's Birthday
    {1989, 2006, 4, kFixedDay, 29},          //   Greenery Day
    {2007, kInForce, 4, kFixedDay, 29},      //   Showa Day
    {1949, kInForce, 5, kFixedDay, 3},       // Constitution Memorial Day
    {2007, kInForce, 5, kFixedDay, 4},       // Greenery Day
    {1949, kInForce, 5, kFixedDay, 5},       // Children's Day
    {1996, 2002, 7, kFixedDay, 20},          // Marine Day
    {2003, 2019, 7, kNthMonday, 3},          //   moved to the third Monday
    {2022, kInForce, 7, kNthMonday, 3},      //   after the Games' years
    {2016, 2019, 8, kFixedDay, 11},          // Mountain Day
    {2022, kInForce, 8, kFixedDay, 11},      //   after the Games' years
    {1966, 2002, 9, kFixedDay, 15},          // Respect for the Aged Day
    {2003, kInForce, 9, kNthMonday, 3},      //   moved to the third Monday
    {1948, kInForce, 9, kAutumnalEquinox, 0},  // Autumnal Equinox Day
    {1966, 1999, 10, kFixedDay, 10},         // Health and Sports Day
    {2000, 2019, 10, kNthMonday, 2},         //   moved to the second Monday
    {2022, kInForce, 10, kNthMonday, 2},     //   Sports Day, after the Games' years
    {1948, kInForce, 11, kFixedDay, 3},      // Culture Day
    {1948, kInForce, 11, kFixedDay, 23},     // Labour Thanksgiving Day
    {1989, 2018, 12, kFixedDay, 23},         // the Emperor's Birthday
    // Single days set by special laws.
    {1959, 1959, 4, kFixedDay, 10},   // the Crown Prince's wedding
    {1989, 1989, 2, kFixedDay, 24},   // the Showa Emperor's funeral
    {1990, 1990, 11, kFixedDay, 12},  // the enthronement ceremony
    {1993, 1993, 6, kFixedDay, 9},    // the Crown Prince's wedding
    {2019, 2019, 5, kFixedDay, 1},    // the Emperor's accession
    {2019, 2019, 10, kFixedDay, 22},  // the enthronement ceremony
    {2020, 2020, 7, kFixedDay, 23},   // Marine Day, Sports Day and Mountain Day moved for the Games
    {2020, 2020, 7, kFixedDay, 24},
    {2020, 2020, 8, kFixedDay, 10},
    {2021, 2021, 7, kFixedDay, 22},
    {2021, 2021, 7, kFixedDay, 23},
    {2021, 2021, 8, kFixedDay, 8},
};

// Dates as year * 10000 + month * 100 + day.
// A holiday on a Sunday makes the next day a holiday.
inline constexpr long long kSubstituteSince = 19730412;
// A day between two holidays is a holiday; until the amendment below not on a Sunday and not
// on a substitute day.
inline constexpr long long kCitizensHolidaySince = 19851227;
// The substitute moves on to the next day that is no holiday, and the day between two holidays
// is one whatever day it is.
inline constexpr long long kAmendedDayRulesSince = 20070101;
