// The numbers the settings record's style fields hold. The fields stay int: a stream or a
// damaged block may bring any value, which every reader must take, so these name the values and
// never type the fields. A new style goes before its enumeration's count, which the ranges of
// the settings table and the label tables follow.
#pragma once

// Every label style: none hides the label or the header row.
enum EYearStyle : int {
  kYearNone = -1,
  kYearWestern,         // 2003
  kYearWesternKanji,    // 2003年
  kYearEraKanji,        // 平成15年
  kYearEraLetter,       // H15
  kYearWesternReading,  // 2003ねん
  kYearEraReading,      // へいせい15ねん
  kYearStyleCount
};

enum EMonthStyle : int {
  kMonthNone = -1,
  kMonthNumber,       // 1
  kMonthKanji,        // 1月
  kMonthShortName,    // Jan
  kMonthName,         // January
  kMonthOldName,      // 睦月
  kMonthIzumoName,    // the old names with 神在月 for October
  kMonthReading,      // 1がつ
  kMonthOldReading,   // むつき
  kMonthStyleCount
};

enum EWeekdayStyle : int {
  kWeekdayNone = -1,
  kWeekdayLetter,     // S
  kWeekdayShortName,  // Sun
  kWeekdayName,       // Sunday
  kWeekdayKanji,      // 日
  kWeekdayReading,    // にち
  kWeekdayStyleCount
};

enum ETodayStyle : int {
  kTodayPlain,
  kTodayColour,
  kTodayCircle,
  kTodayColourBigger,
  kTodayBigger,
  kTodayCircleCutOut,  // the digits cut out of the circle
  kTodayStyleCount
};

enum ETitleAlign : int {
  kTitleLeft,
  kTitleCentred,
  kTitleRight,
  kTitleSplit,  // the first label at the left, the second at the right
  kTitleAlignCount
};

enum EBackground : int {
  kBackgroundChipColour,
  kBackgroundBitmap,
  kBackgroundCount
};

enum EBitmapPlacement : int {
  kPlacementCentred,
  kPlacementTiled,
  kPlacementStretched,
  kPlacementCount
};

enum EHolidayCalendar : int {
  kHolidaysRulesOnly,
  kHolidaysByLaw,  // Japan's national holidays by law, then the rules
  kHolidayCalendarCount
};

// The lines under each date.
enum ELunarStyle : int {
  kLunarNone,
  kLunarRokuyo,  // 先勝, 友引, ...
  kLunarDate,    // the old date, 11/10 or 閏11/1
  kLunarBoth,    // the 六曜, then the old date
  kLunarStyleCount
};
