// Prints the text measurements of this platform's GDI, one "key<TAB>figures" line each; the
// table the stand-in is checked against is these lines taken under Wine.
#include <cstdio>

#include "TextMeasuring.h"

int main() {
  for (const CMeasuredRow &row : MeasureTextRows()) std::printf("%s\t%s\n", row.m_strKey.c_str(), row.m_strValues.c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
