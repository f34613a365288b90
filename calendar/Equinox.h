// The days of the equinoxes in Japan by the approximation published for 1900 to 2150.
#pragma once

// The day in March of the vernal equinox, or 0 for a year the approximation does not cover.
int VernalEquinoxDay(int nYear);
// The day in September of the autumnal equinox, or 0 for a year the approximation does not cover.
int AutumnalEquinoxDay(int nYear);
