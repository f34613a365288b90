// Reads a dialog template (the DIALOG form: a DLGTEMPLATE header and DLGITEMTEMPLATE items).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DialogItem {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  WORD id = 0;
  WORD classAtom = 0;  // 0 when the class is named
  std::u16string className;
  std::u16string text;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::u16string menu;
  std::u16string className;
  std::u16string caption;
  WORD pointSize = 0;
  std::u16string face;
  std::vector<DialogItem> items;
};

// False when the bytes are not a whole template.
bool ReadDialogTemplate(const std::string &bytes, DialogTemplate &dialog);
