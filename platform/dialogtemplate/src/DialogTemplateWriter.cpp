#include "dialogtemplate/DialogTemplateWriter.h"

#include <cstring>
#include <string>

namespace {

constexpr uint32_t kDsSetFont = 0x40;
constexpr uint32_t kDsFixedSys = 0x08;

class Output {
 public:
  void Word(uint16_t value) { Copy(&value, sizeof value); }
  void Dword(uint32_t value) { Copy(&value, sizeof value); }
  void Short(int16_t value) { Copy(&value, sizeof value); }
  void Byte(uint8_t value) { Copy(&value, sizeof value); }
  void Bytes(const std::string &bytes) { m_strBytes += bytes; }
  void AlignToDword() { m_strBytes.resize((m_strBytes.size() + 3) & ~size_t{3}, '\0'); }

  // The extended form puts the help id first and the style after the extended style.
  void Styles(bool extended, uint32_t helpId, uint32_t style, uint32_t exStyle) {
    if (extended) {
      Dword(helpId);
      Dword(exStyle);
      Dword(style);
    } else {
      Dword(style);
      Dword(exStyle);
    }
  }

  void Rect(int16_t x, int16_t y, int16_t cx, int16_t cy) {
    for (int16_t value : {x, y, cx, cy}) Short(value);
  }

  void StringOrOrdinal(const std::u16string &text, uint16_t ordinal) {
    if (ordinal != 0) {
      Word(0xFFFF);
      Word(ordinal);
      return;
    }
    for (char16_t ch : text) Word(static_cast<uint16_t>(ch));
    Word(0);
  }

  std::vector<uint32_t> Dwords() {
    AlignToDword();
    std::vector<uint32_t> out(m_strBytes.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), m_strBytes.data(), m_strBytes.size());
    return out;
  }

 private:
  void Copy(const void *value, size_t size) { m_strBytes.append(static_cast<const char *>(value), size); }

  std::string m_strBytes;
};

void WriteHeader(Output &out, const DialogTemplate &dialog) {
  if (dialog.extended) {
    out.Word(1);
    out.Word(0xFFFF);
  }
  out.Styles(dialog.extended, dialog.helpId, dialog.style, dialog.exStyle);
  out.Word(static_cast<uint16_t>(dialog.items.size()));
  out.Rect(dialog.x, dialog.y, dialog.cx, dialog.cy);
  out.StringOrOrdinal(dialog.menu, dialog.menuOrdinal);
  out.StringOrOrdinal(dialog.className, dialog.classOrdinal);
  out.StringOrOrdinal(dialog.caption, 0);
  const bool hasFont = (dialog.style & kDsSetFont) || (dialog.extended && (dialog.style & kDsFixedSys));
  if (!hasFont) return;
  out.Word(dialog.pointSize);
  if (dialog.extended) {
    out.Word(dialog.weight);
    out.Byte(dialog.italic);
    out.Byte(dialog.charSet);
  }
  out.StringOrOrdinal(dialog.face, 0);
}

void WriteItem(Output &out, bool extended, const DialogItem &item) {
  out.AlignToDword();
  out.Styles(extended, item.helpId, item.style, item.exStyle);
  out.Rect(item.x, item.y, item.cx, item.cy);
  if (extended) {
    out.Dword(item.id);
  } else {
    out.Word(item.id);
  }
  out.StringOrOrdinal(item.className, item.classAtom);
  out.StringOrOrdinal(item.text, item.textOrdinal);
  // The classic form counts the size word itself in the creation data.
  const size_t extra = item.creationData.size() + (!extended && !item.creationData.empty() ? 2 : 0);
  out.Word(static_cast<uint16_t>(extra));
  out.Bytes(item.creationData);
}

}  // namespace

std::vector<uint32_t> WriteDialogTemplate(const DialogTemplate &dialog) {
  Output out;
  WriteHeader(out, dialog);
  for (const DialogItem &item : dialog.items) WriteItem(out, dialog.extended, item);
  return out.Dwords();
}
