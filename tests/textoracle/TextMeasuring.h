// Text measurements taken through the Win32 API alone, so that one program yields them from
// real GDI (the Windows build under Wine) and from the stand-in: font metrics, extents of the
// strings the calendar shows, and the ink of single glyphs drawn black on white.
#pragma once
#include <string>
#include <vector>

struct CMeasuredRow {
  std::string m_strKey;     // what was measured: kind, face, weight, height (and glyph)
  std::string m_strValues;  // the figures, separated by spaces
};

std::vector<CMeasuredRow> MeasureTextRows();
