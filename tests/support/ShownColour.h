// Colours as failure messages show them: #RRGGBB, the form the settings' text takes too.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>

// "#RRGGBB"; CLR_INVALID and other values with a high byte as 0xHHHHHHHH.
std::string ColourText(COLORREF cr);

// A colour that compares as its value and prints as ColourText:
//   EXPECT_EQ(Shown(GetPixel(hdc, 1, 1)), Shown(RGB(9, 8, 7)));
struct CShownColour {
  COLORREF m_cr;
  bool operator==(const CShownColour &) const = default;
};

inline CShownColour Shown(COLORREF cr) { return CShownColour{cr}; }

void PrintTo(const CShownColour &colour, std::ostream *pOut);
