// Which font file realises a LOGFONT: fontconfig's answer for the face name, Japanese first.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin::text {

struct FontChoice {
  std::string path;
  int index;  // face within the file
};

// Files to try in order until one opens: the match for the face name, then the Japanese
// fixed-pitch default. Empty only when fontconfig knows no font at all.
std::vector<FontChoice> ChooseFontFiles(const LOGFONTA &lf);

}  // namespace standin::text
