/*
 * Holds the label texts as constant tables indexed by style, so a row's position is its meaning
 * and must follow the style's number; a missing row would still compile and leave null pointers.
 */
#include "calendar/LabelTables.h"

// In 2019, the first year of the last era, the kanji row gives 令和元年 through its own format, while
// the letter row has none and gives R1.
const CYearFormat g_aYearFormats[kYearStyleCount] = {
    {"%d", kEraNone, nullptr, kYearNone},
    {"%d年", kEraNone, nullptr, kYearNone},
    {"%s%d年", kEraKanji, "%s元年", kYearWesternKanji},
    {"%s%d", kEraLetter, nullptr, kYearWestern},
    {"%dねん", kEraNone, nullptr, kYearNone},
    {"%s%dねん", kEraReading, "%sがんねん", kYearWesternReading},
};

// Each from the day its name was proclaimed.
const CEra g_aEras[5] = {
    {1868, 10, 23, {"明治", "M", "めいじ"}},
    {1912, 7, 30, {"大正", "T", "たいしょう"}},
    {1926, 12, 25, {"昭和", "S", "しょうわ"}},
    {1989, 1, 8, {"平成", "H", "へいせい"}},
    {2019, 5, 1, {"令和", "R", "れいわ"}},
};

// Bound by index to the era of 1989: appending an era leaves it alone, inserting an earlier one
// would shift it.
const CEra &g_eraFixed = g_aEras[3];

const LPCSTR g_aszMonthNames[kMonthStyleCount][12] = {
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
    {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"睦月", "如月", "弥生", "卯月", "皐月", "水無月", "文月", "葉月", "長月", "神無月", "霜月", "師走"},
    // The Izumo names: the gods gather there in October.
    {"睦月", "如月", "弥生", "卯月", "皐月", "水無月", "文月", "葉月", "長月", "神在月", "霜月", "師走"},
    {"1がつ", "2がつ", "3がつ", "4がつ", "5がつ", "6がつ", "7がつ", "8がつ", "9がつ", "10がつ", "11がつ",
     "12がつ"},
    {"むつき", "きさらぎ", "やよい", "うづき", "さつき", "みなつき", "ふみつき", "はづき", "ながつき",
     "かんなづき", "しもつき", "しわす"},
};

// The column is the weekday number with Sunday as 0, whatever day the week starts on.
const LPCSTR g_aszWeekdayNames[kWeekdayStyleCount][7] = {
    {"S", "M", "T", "W", "T", "F", "S"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"日", "月", "火", "水", "木", "金", "土"},
    {"にち", "げつ", "か", "すい", "もく", "きん", "ど"},
};
