// Fixing the date the plug-in reads as today, for reproducible pictures.
#pragma once

// Makes the local clock report the given date (a valid one) from now on.
void FixLocalDate(int nYear, int nMonth, int nDay);
