#include "dialogtemplate/DialogTemplateReader.h"

#include <cstring>

namespace {

constexpr uint32_t kDsSetFont = 0x40;
constexpr uint32_t kDsFixedSys = 0x08;

class Cursor {
 public:
  Cursor(const void *pData, size_t cbData) : m_pBytes(static_cast<const char *>(pData)), m_nSize(cbData) {}

  bool Word(uint16_t &value) { return Copy(&value, sizeof value); }
  bool Dword(uint32_t &value) { return Copy(&value, sizeof value); }
  bool Short(int16_t &value) { return Copy(&value, sizeof value); }
  bool Byte(uint8_t &value) { return Copy(&value, sizeof value); }
  // Offsets count from the template's start, which the resource loader aligns to a DWORD.
  void AlignToDword() { m_nOffset = (m_nOffset + 3) & ~size_t{3}; }
  bool Bytes(size_t count, std::string &out) {
    // The offset is compared first because AlignToDword can push it past the end: with 10 bytes,
    // offset 10 becomes 12, and 10 - 12 would wrap to a huge unsigned count.
    if (m_nOffset > m_nSize || m_nSize - m_nOffset < count) return false;
    out.assign(m_pBytes + m_nOffset, count);
    m_nOffset += count;
    return true;
  }

  // A string, or 0xFFFF and an ordinal (given back in ordinal; 0 for a string).
  bool StringOrOrdinal(std::u16string &text, uint16_t &ordinal) {
    uint16_t first;
    if (!Word(first)) return false;
    text.clear();
    ordinal = 0;
    if (first == 0xFFFF) return Word(ordinal);
    for (uint16_t ch = first; ch != 0;) {
      text.push_back(static_cast<char16_t>(ch));
      // Running out of bytes before the terminating zero refuses the string.
      if (!Word(ch)) return false;
    }
    return true;
  }

  bool String(std::u16string &text) {
    uint16_t ordinal;
    return StringOrOrdinal(text, ordinal) && ordinal == 0;
  }

 private:
  bool Copy(void *value, size_t size) {
    if (m_nOffset > m_nSize || m_nSize - m_nOffset < size) return false;
    std::memcpy(value, m_pBytes + m_nOffset, size);
    m_nOffset += size;
    return true;
  }

  const char *m_pBytes;
  size_t m_nSize;
  size_t m_nOffset = 0;
};

bool ReadHeader(Cursor &in, DialogTemplate &dialog, uint16_t &count) {
  uint16_t version = 0;
  uint16_t signature = 0;
  {
    // Looks ahead on a copy, because the classic form must read these same four bytes again as its
    // style.
    Cursor probe = in;
    if (!probe.Word(version) || !probe.Word(signature)) return false;
  }
  dialog.extended = version == 1 && signature == 0xFFFF;
  if (dialog.extended) {
    // This form stores exStyle before style, the classic one after it.
    if (!in.Word(version) || !in.Word(signature) || !in.Dword(dialog.helpId) || !in.Dword(dialog.exStyle) ||
        !in.Dword(dialog.style)) {
      return false;
    }
  } else if (!in.Dword(dialog.style) || !in.Dword(dialog.exStyle)) {
    return false;
  }
  if (!in.Word(count) || !in.Short(dialog.x) || !in.Short(dialog.y) || !in.Short(dialog.cx) ||
      !in.Short(dialog.cy)) {
    return false;
  }
  if (!in.StringOrOrdinal(dialog.menu, dialog.menuOrdinal) ||
      !in.StringOrOrdinal(dialog.className, dialog.classOrdinal) || !in.String(dialog.caption)) {
    return false;
  }
  // Without a font block the next bytes already belong to the first item, so reading on here would
  // shift everything after.
  const bool hasFont = (dialog.style & kDsSetFont) || (dialog.extended && (dialog.style & kDsFixedSys));
  if (!hasFont) return true;
  if (!in.Word(dialog.pointSize)) return false;
  if (dialog.extended && (!in.Word(dialog.weight) || !in.Byte(dialog.italic) || !in.Byte(dialog.charSet))) {
    return false;
  }
  return in.String(dialog.face);
}

bool ReadItem(Cursor &in, bool extended, DialogItem &item) {
  in.AlignToDword();
  if (extended) {
    uint32_t id = 0;
    if (!in.Dword(item.helpId) || !in.Dword(item.exStyle) || !in.Dword(item.style) || !in.Short(item.x) ||
        !in.Short(item.y) || !in.Short(item.cx) || !in.Short(item.cy) || !in.Dword(id)) {
      return false;
    }
    // Only the low 16 bits are kept: a stored 0xFFFFFFFF becomes 0xFFFF.
    item.id = static_cast<uint16_t>(id);
  } else if (!in.Dword(item.style) || !in.Dword(item.exStyle) || !in.Short(item.x) || !in.Short(item.y) ||
             !in.Short(item.cx) || !in.Short(item.cy) || !in.Word(item.id)) {
    return false;
  }
  uint16_t extra = 0;
  if (!in.StringOrOrdinal(item.className, item.classAtom) || !in.StringOrOrdinal(item.text, item.textOrdinal) ||
      !in.Word(extra)) {
    return false;
  }
  // The classic form counts the size word itself in the creation data.
  if (!extended && extra >= 2) extra = static_cast<uint16_t>(extra - 2);
  // A classic size word of 6 leaves 4 bytes to copy; 0 gives empty data.
  return in.Bytes(extra, item.creationData);
}

}  // namespace

bool ReadDialogTemplate(const void *pData, size_t cbData, DialogTemplate &dialog) {
  if (!pData) return false;
  Cursor in(pData, cbData);
  // Clears a reused output, since items are appended below.
  dialog = DialogTemplate();
  uint16_t count = 0;
  if (!ReadHeader(in, dialog, count)) return false;
  for (uint16_t i = 0; i < count; ++i) {
    DialogItem item;
    // A count larger than the data holds fails here once the bytes run out.
    if (!ReadItem(in, dialog.extended, item)) return false;
    dialog.items.push_back(std::move(item));
  }
  return true;
}
