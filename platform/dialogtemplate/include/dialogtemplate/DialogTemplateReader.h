// Reads a compiled dialog template: the DIALOG form (a DLGTEMPLATE header and DLGITEMTEMPLATE
// items) or the DIALOGEX form (DLGTEMPLATEEX and DLGITEMTEMPLATEEX). Every read is checked
// against the given size, so a damaged template is refused instead of overrun.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DialogItem {
  uint32_t style = 0;
  uint32_t exStyle = 0;
  uint32_t helpId = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint16_t id = 0;
  uint16_t classAtom = 0;  // 0 when the class is named
  std::u16string className;
  uint16_t textOrdinal = 0;  // a resource ordinal instead of a text (icons of statics), else 0
  std::u16string text;
  std::string creationData;
};

struct DialogTemplate {
  bool extended = false;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  uint32_t helpId = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint16_t menuOrdinal = 0;
  std::u16string menu;
  uint16_t classOrdinal = 0;
  std::u16string className;
  std::u16string caption;
  uint16_t pointSize = 0;
  uint16_t weight = 0;  // the extended form only
  uint8_t italic = 0;
  uint8_t charSet = 0;
  std::u16string face;
  std::vector<DialogItem> items;
};

// False when the bytes are not a whole template.
bool ReadDialogTemplate(const void *pData, size_t cbData, DialogTemplate &dialog);

inline bool ReadDialogTemplate(const std::string &bytes, DialogTemplate &dialog) {
  return ReadDialogTemplate(bytes.data(), bytes.size(), dialog);
}
