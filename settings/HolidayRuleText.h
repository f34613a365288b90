// A holiday rule as the holiday list shows it, and that text read back.
#pragma once

#include <afx.h>

#include "settings/HolidayRule.h"

// " 1月  1日" for a fixed day, " 1月 第2月曜日" for an nth weekday; every word has a text,
// words the list cannot build included (a day code of 0 or below reads as the second form).
CString FormatHolidayRule(HolidayRule wRule);

// The words the holiday list builds: month 1 to 12 with a day 1 to 31, or with the nth
// (1 to 5) weekday (0 to 6). Only their texts read back to the same word.
BOOL IsEditableHolidayRule(HolidayRule wRule);

// Reads one text of either form, the blanks that pad its numbers optional; FALSE for any other
// text and for a rule the list could not build.
BOOL ParseHolidayRule(LPCSTR pszText, HolidayRule &wRule);
