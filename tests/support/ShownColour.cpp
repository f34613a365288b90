#include "ShownColour.h"

#include <cstdio>

std::string ColourText(COLORREF cr) {
  char sz[16];
  if ((cr & 0xFF000000u) != 0)
    std::snprintf(sz, sizeof sz, "0x%08lX", static_cast<unsigned long>(cr));
  else
    std::snprintf(sz, sizeof sz, "#%02X%02X%02X", GetRValue(cr), GetGValue(cr), GetBValue(cr));
  return sz;
}

void PrintTo(const CShownColour &colour, std::ostream *pOut) { *pOut << ColourText(colour.m_cr); }
