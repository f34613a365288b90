// The font a host usually gives a chip, for programs that drive one without being told a font.
#pragma once

#include <windows.h>

#include <cstring>

// ＭＳ ゴシック, 16 pixels high, normal weight, Shift-JIS; every other field zero.
inline LOGFONTA MakeTypicalChipFont() {
  LOGFONTA lf{};
  lf.lfHeight = -16;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(lf.lfFaceName, "ＭＳ ゴシック");
  return lf;
}
