// The one LOGFONT builder of the tests, and the system faces they ask for.
#pragma once

#include <windows.h>

#include <cstring>

// The Windows faces the calendar uses, in code page 932 as a LOGFONT carries them.
inline constexpr const char *kMsGothic = "ＭＳ ゴシック";
inline constexpr const char *kMsPGothic = "ＭＳ Ｐゴシック";

// A face, a height, a weight and a charset; every other field zero. A face longer than a
// LOGFONT holds is cut, and the name stays terminated.
inline LOGFONTA MakeFont(const char *pszFace, LONG lfHeight, LONG lfWeight = FW_NORMAL,
                         BYTE lfCharSet = SHIFTJIS_CHARSET) {
  LOGFONTA lf{};
  lf.lfHeight = lfHeight;
  lf.lfWeight = lfWeight;
  lf.lfCharSet = lfCharSet;
  std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
  return lf;
}
