/*
 * Walks a binary dialog template from front to back with a cursor that checks each read against
 * the bytes left, and stops at the first that does not fit. The header comes first, then the font
 * if the style announces it, then as many items as the header counted. The reads must stay in this
 * order, since each field's place depends on the lengths of the strings before it.
 */
#include "DialogTemplateReader.h"

#include <cstring>

namespace {

constexpr DWORD kDsSetFont = 0x40;

// Keeps a reference to the bytes, which must outlive it. A failed copy or skip leaves the offset
// where it was.
class Cursor {
 public:
  explicit Cursor(const std::string &bytes) : m_bytes(bytes) {}

  bool Word(WORD &value) { return Copy(&value, sizeof value); }
  bool Dword(DWORD &value) { return Copy(&value, sizeof value); }
  bool Short(short &value) { return Copy(&value, sizeof value); }
  // Rounds up to the next multiple of 4, so 50 becomes 52. This can step past the end, which Copy
  // checks for before it subtracts.
  void AlignToDword() { m_offset = (m_offset + 3) & ~size_t{3}; }
  bool Skip(size_t count) {
    // The subtraction needs an offset within the bytes, which holds directly after a successful
    // read.
    if (m_bytes.size() - m_offset < count) return false;
    m_offset += count;
    return true;
  }

  // A string, or 0xFFFF and an ordinal (given back in atom; 0 for a string).
  bool StringOrOrdinal(std::u16string &text, WORD &atom) {
    WORD first;
    if (!Word(first)) return false;
    text.clear();
    atom = 0;
    if (first == 0xFFFF) return Word(atom);
    for (WORD ch = first; ch != 0;) {
      text.push_back(static_cast<char16_t>(ch));
      if (!Word(ch)) return false;
    }
    return true;
  }

  // Refuses an ordinal where only text makes sense, such as a caption or a font face.
  bool String(std::u16string &text) {
    WORD atom;
    return StringOrOrdinal(text, atom) && atom == 0;
  }

 private:
  bool Copy(void *value, size_t size) {
    if (m_offset > m_bytes.size() || m_bytes.size() - m_offset < size) return false;
    std::memcpy(value, m_bytes.data() + m_offset, size);
    m_offset += size;
    return true;
  }

  const std::string &m_bytes;
  size_t m_offset = 0;
};

}  // namespace

// On failure the dialog may be left partly filled, so its contents count only when the result is
// true.
bool ReadDialogTemplate(const std::string &bytes, DialogTemplate &dialog) {
  Cursor in(bytes);
  WORD count;
  if (!in.Dword(dialog.style) || !in.Dword(dialog.exStyle) || !in.Word(count) ||
      !in.Short(dialog.x) || !in.Short(dialog.y) || !in.Short(dialog.cx) || !in.Short(dialog.cy)) {
    return false;
  }
  WORD atom;
  // The ordinals of a menu or class are read to get past them and then dropped, leaving the text
  // empty.
  if (!in.StringOrOrdinal(dialog.menu, atom) || !in.StringOrOrdinal(dialog.className, atom) ||
      !in.String(dialog.caption)) {
    return false;
  }
  if (dialog.style & kDsSetFont) {
    if (!in.Word(dialog.pointSize) || !in.String(dialog.face)) return false;
  }
  dialog.items.clear();
  for (WORD i = 0; i < count; ++i) {
    // Items start on 4-byte boundaries counted from the start of the template, while the strings
    // before them can end on any even offset.
    in.AlignToDword();
    DialogItem item;
    WORD extra;
    if (!in.Dword(item.style) || !in.Dword(item.exStyle) || !in.Short(item.x) ||
        !in.Short(item.y) || !in.Short(item.cx) || !in.Short(item.cy) || !in.Word(item.id) ||
        !in.StringOrOrdinal(item.className, item.classAtom) ||
        !in.StringOrOrdinal(item.text, atom) || !in.Word(extra) || !in.Skip(extra)) {
      return false;
    }
    dialog.items.push_back(item);
  }
  return true;
}
