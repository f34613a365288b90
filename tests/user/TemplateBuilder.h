// Dialog templates built in memory (the DIALOG form), so tests lay out exactly the controls
// they need and run against the stand-in and the real dialog manager alike.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CTemplateBuilder {
 public:
  // Texts are ASCII or UTF-16 literals; the font is 9 point "MS Shell Dlg".
  CTemplateBuilder(DWORD style, short cx, short cy, const char16_t *caption) {
    Dword(style | DS_SETFONT);
    Dword(0);
    m_countAt = m_words.size();
    Word(0);
    Short(0);
    Short(0);
    Short(cx);
    Short(cy);
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(caption);
    Word(9);
    Text(u"MS Shell Dlg");
  }

  // atom: 0x80 button, 0x81 edit, 0x82 static, 0x83 list box, 0x85 combo box.
  CTemplateBuilder &Item(WORD atom, DWORD style, WORD id, short x, short y, short cx, short cy,
                         const char16_t *text = u"") {
    if (m_words.size() % 2) Word(0);  // items start on a DWORD boundary
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Short(x);
    Short(y);
    Short(cx);
    Short(cy);
    Word(id);
    Word(0xFFFF);
    Word(atom);
    Text(text);
    Word(0);  // no creation data
    ++m_words[m_countAt];
    return *this;
  }

  const DLGTEMPLATE *Get() const { return reinterpret_cast<const DLGTEMPLATE *>(m_words.data()); }

 private:
  void Word(WORD w) { m_words.push_back(w); }
  void Short(short s) { m_words.push_back(static_cast<WORD>(s)); }
  void Dword(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
  }
  void Text(const char16_t *text) {
    for (; *text; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }

  std::vector<WORD> m_words;
  size_t m_countAt = 0;
};
