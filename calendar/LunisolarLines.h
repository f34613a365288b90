// The lines a chip writes under a date for its lunar style: the 六曜, then the old date.
#pragma once

#include <afx.h>

// The styles of ELunarStyle; any other value draws as kLunarNone.
int GetLunisolarLineCount(int nLunarStyle);
// The texts whose extents bound every line of the style, for the room a cell gives them: the
// six 六曜 and the widest old date, 閏12/30. Returns how many it filled in.
int GetLunisolarLineSamples(int nLunarStyle, LPCSTR apszSamples[7]);

// Fills the day's lines, the 六曜 first, and returns how many: none for a style that shows
// nothing or a day the old calendar does not cover.
int GetLunisolarLines(int nLunarStyle, int nYear, int nMonth, int nDay, CString astrLines[2]);
