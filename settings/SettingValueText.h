// The text forms of the kinds of settings values, one formatter and one parser per kind.
// Parsers leave their result untouched when they return FALSE.
#pragma once

#include <afx.h>

#include "settings/SettingLimits.h"

// Decimal, an optional sign, nothing else; nMin to nMax.
BOOL ParseNumber(LPCSTR pszText, int nMin, int nMax, int &nValue);

// "#RRGGBB", hexadecimal digits in either case; parsing takes "RRGGBB" too.
CString FormatColour(COLORREF cr);
BOOL ParseColour(LPCSTR pszText, COLORREF &cr);

// "FACE,HEIGHT,WEIGHT" then, as set, ",italic", ",underline", ",strikeout" and ",charset=N"
// for a character set other than DEFAULT_CHARSET; the face has no comma. Parsing sets exactly
// those parts (an effect or character set left out is off or DEFAULT_CHARSET) and keeps the
// font's others. Faces and paths take any byte, as the settings sheet does; whoever prints them
// keeps them on their line.
constexpr int kMinFontHeight = -1000;
constexpr int kMaxFontHeight = 1000;
constexpr int kMaxFontWeight = 1000;
CString FormatFont(const LOGFONT &lf);
BOOL ParseFont(LPCSTR pszText, LOGFONT &lf);

// The path as it stands; at most kMaxPathLength bytes.
BOOL ParsePath(LPCSTR pszText, CString &strPath);

// The holiday list's lines joined by ", ", a word the list cannot build as 0xHHHH; empty for
// no rules. Parsing takes either form of each item, blanks around items ignored.
CString FormatRules(const CWordArray &arrRules);
// On FALSE strBadItem is the item that is no rule.
BOOL ParseRules(LPCSTR pszText, CWordArray &arrRules, CString &strBadItem);
