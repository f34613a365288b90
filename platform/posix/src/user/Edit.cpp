// Single-line edits. The text limit and ES_NUMBER apply to what is typed (WM_CHAR); text set by
// the program (WM_SETTEXT) bypasses both, EM_REPLACESEL only the digits rule. Positions count
// bytes of the ANSI text and never fall inside a double-byte character.
#include <algorithm>
#include <cstring>

#include "text/Cp932.h"
#include "user/ControlState.h"
#include "user/Diagnostics.h"
#include "user/Dialogs.h"
#include "user/SystemClasses.h"
#include "user/WindowText.h"

using namespace standin::user;

namespace {

// Edits keep their text in the window tree and their selection, limit, modified flag and pending
// lead byte in a per-window EditState, both read and written under TreeLock. EditMessage answers
// the messages and hands keys to Type and KeyDown. Typing, deleting, WM_CLEAR and EM_REPLACESEL
// all end in Replace, which works on copies, writes them back under the lock and notifies the
// parent once its lock blocks have closed. WM_SETTEXT goes round Replace: the default handler
// stores the text and the state is reset afterwards.
constexpr size_t kDefaultLimit = 32767;
constexpr size_t kLargestLimit = 0x7FFFFFFE;

struct EditState {
  // Byte offsets into the text. When both are equal nothing is selected and they give the caret.
  size_t start = 0;  // selection, start <= end
  size_t end = 0;
  // Counted in characters, not bytes, so a double-byte character uses up one.
  size_t limit = kDefaultLimit;
  bool modified = false;
  // -1 when none is waiting. It has to outlive a message because each WM_CHAR brings one byte.
  int pendingLead = -1;  // a typed lead byte waiting for its trail byte
};

ControlStates<EditState> &States() {
  static ControlStates<EditState> states;
  return states;
}

constexpr DWORD kImplementedStyles = ES_LEFT | ES_CENTER | ES_RIGHT | ES_UPPERCASE | ES_LOWERCASE |
                                     ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_READONLY | ES_NUMBER |
                                     ES_WANTRETURN | ES_OEMCONVERT;

bool IsLead(char c) { return standin::text::IsCp932LeadByte(static_cast<unsigned char>(c)); }

// A lead byte at the very end, with no trail byte after it, counts as one character. "A" followed
// by one double-byte character is 3 bytes and gives 2.
size_t CharacterCount(const std::string &text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += IsLead(text[i]) && i + 1 < text.size() ? 2 : 1) ++count;
  return count;
}

// The character boundary at or before position.
size_t Boundary(const std::string &text, size_t position) {
  position = std::min(position, text.size());
  size_t i = 0;
  // The walk starts at the front because a trail byte can have the value of a lead byte or of a
  // letter, so a byte looked at alone does not tell where a character begins. With a double-byte
  // character followed by "A", position 1 gives 0 and position 2 stays 2.
  while (i < position) {
    const size_t step = IsLead(text[i]) && i + 1 < text.size() ? 2 : 1;
    if (i + step > position) break;
    i += step;
  }
  return i;
}

// Start of the character that ends at position, found from the front as in Boundary; 0 stays 0.
// With a double-byte character followed by "A", 3 gives 2 and 2 gives 0.
size_t PreviousBoundary(const std::string &text, size_t position) {
  size_t previous = 0;
  for (size_t i = 0; i < position;) {
    previous = i;
    i += IsLead(text[i]) && i + 1 < text.size() ? 2 : 1;
  }
  return previous;
}

// Position must already be a boundary, since the byte there is read as the start of a character.
size_t NextBoundary(const std::string &text, size_t position) {
  if (position >= text.size()) return text.size();
  return std::min(text.size(), position + (IsLead(text[position]) && position + 1 < text.size() ? 2 : 1));
}

std::string TextOf(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  // A copy, so callers can work on it after the lock is gone. A handle that is not a window reads
  // as empty text.
  return w ? w->text : std::string();
}

void StoreText(HWND hWnd, const std::string &text) {
  TreeLock lock(TreeMutex());
  if (Window *w = Lookup(hWnd)) w->text = text;
}

void Changed(HWND hWnd) {
  NotifyParent(hWnd, EN_UPDATE);
  NotifyParent(hWnd, EN_CHANGE);
}

// Puts insert in place of the selection, cut to what the limit leaves room for when limited.
// False when nothing could be inserted at all.
bool Replace(HWND hWnd, std::string insert, bool limited) {
  std::string text = TextOf(hWnd);
  EditState s;
  {
    TreeLock lock(TreeMutex());
    s = States().Of(hWnd);
  }
  // The offsets are fitted to this copy of the text again, so the range replaced below lies inside
  // it, splits no character and never ends before it starts.
  s.start = Boundary(text, s.start);
  s.end = Boundary(text, std::max(s.end, s.start));
  bool cut = false;
  if (limited) {
    // The selected characters are about to go, so they count as room. With limit 5 and "cd"
    // selected in "abcde", 3 are kept and 2 fit: inserting "xyz" gives "abxye" and EN_MAXTEXT.
    const size_t kept = CharacterCount(text.substr(0, s.start)) + CharacterCount(text.substr(s.end));
    // WM_SETTEXT can leave more text than the limit allows; the test keeps the unsigned
    // subtraction from wrapping round.
    const size_t room = s.limit > kept ? s.limit - kept : 0;
    if (CharacterCount(insert) > room) {
      size_t n = 0;
      // Counts characters but advances n in bytes, so the cut never leaves half a double-byte
      // character.
      for (size_t count = 0; count < room && n < insert.size(); ++count) n = NextBoundary(insert, n);
      insert.resize(n);
      cut = true;
    }
  }
  // Nothing fits, so the text, the selection and the modified flag stay as they were. An insert
  // that was empty from the start is not cut and goes on to delete the selection.
  if (cut && insert.empty()) {
    NotifyParent(hWnd, EN_MAXTEXT);
    return false;
  }
  text.replace(s.start, s.end - s.start, insert);
  StoreText(hWnd, text);
  {
    TreeLock lock(TreeMutex());
    EditState &state = States().Of(hWnd);
    // The selection collapses to a caret just behind the inserted text.
    state.start = state.end = s.start + insert.size();
    state.modified = true;
  }
  Changed(hWnd);
  // A partly inserted text reports the change first and the limit afterwards, and still returns
  // true.
  if (cut) NotifyParent(hWnd, EN_MAXTEXT);
  return true;
}

void SetSelection(HWND hWnd, LONG_PTR from, LONG_PTR to) {
  const std::string text = TextOf(hWnd);
  TreeLock lock(TreeMutex());
  EditState &s = States().Of(hWnd);
  if (from == -1) {
    s.start = s.end;  // no selection, the caret stays
    return;
  }
  // A negative end means the end of the text, so (0, -1) on 4 bytes selects 0 to 4. The ends may
  // come in either order: (3, 1) becomes 1 to 3.
  const size_t a = from < 0 ? text.size() : Boundary(text, static_cast<size_t>(from));
  const size_t b = to < 0 ? text.size() : Boundary(text, static_cast<size_t>(to));
  s.start = std::min(a, b);
  s.end = std::max(a, b);
}

void MoveCaret(HWND hWnd, size_t position) {
  TreeLock lock(TreeMutex());
  EditState &s = States().Of(hWnd);
  s.start = s.end = position;
}

void Type(HWND hWnd, WPARAM ch) {
  const DWORD style = StyleOf(hWnd);
  // Read-only stops Backspace too, because the test comes before it.
  if (style & ES_READONLY) return;
  if (ch == VK_BACK) {
    std::string text = TextOf(hWnd);
    EditState s;
    {
      TreeLock lock(TreeMutex());
      s = States().Of(hWnd);
    }
    // With no selection, Backspace first selects the character before the caret, one or two bytes,
    // and lets Replace delete it. At the start of the text it does nothing.
    if (s.start == s.end) {
      if (s.start == 0) return;
      SetSelection(hWnd, static_cast<LONG_PTR>(PreviousBoundary(text, s.start)), static_cast<LONG_PTR>(s.start));
    }
    Replace(hWnd, std::string(), false);
    return;
  }
  // Drops control characters such as Tab, Enter and Esc. No trail byte is lost here, as those
  // start at 0x40.
  if (ch < 0x20 || ch > 0xFF) return;
  std::string insert;
  {
    TreeLock lock(TreeMutex());
    EditState &s = States().Of(hWnd);
    // A waiting lead byte takes whatever byte comes next as its trail, so this test must precede
    // the lead test: many trail bytes are also valid lead bytes.
    if (s.pendingLead >= 0) {
      insert.push_back(static_cast<char>(s.pendingLead));
      s.pendingLead = -1;
    } else if (IsLead(static_cast<char>(ch))) {
      // The lead is dropped without being remembered. Its trail byte then arrives alone and is
      // refused as well, either here or by the digit test.
      if (style & ES_NUMBER) return;
      s.pendingLead = static_cast<int>(ch);
      return;
    }
  }
  insert.push_back(static_cast<char>(ch));
  if ((style & ES_NUMBER) && (insert.size() != 1 || ch < '0' || ch > '9')) return;
  if (style & ES_UPPERCASE) std::transform(insert.begin(), insert.end(), insert.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  if (style & ES_LOWERCASE) std::transform(insert.begin(), insert.end(), insert.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  Replace(hWnd, insert, true);
}

void KeyDown(HWND hWnd, WPARAM key) {
  const std::string text = TextOf(hWnd);
  EditState s;
  {
    TreeLock lock(TreeMutex());
    s = States().Of(hWnd);
  }
  switch (key) {
    case VK_DELETE:
      if (StyleOf(hWnd) & ES_READONLY) return;
      // Delete works like Backspace in the other direction: an empty selection is widened over the
      // character after the caret.
      if (s.start == s.end) SetSelection(hWnd, static_cast<LONG_PTR>(s.start), static_cast<LONG_PTR>(NextBoundary(text, s.start)));
      Replace(hWnd, std::string(), false);
      return;
    case VK_LEFT:
      // With a selection, Left and Right only collapse it to its near end; without one they move
      // by a whole character.
      MoveCaret(hWnd, s.start == s.end ? PreviousBoundary(text, s.start) : s.start);
      return;
    case VK_RIGHT:
      MoveCaret(hWnd, s.start == s.end ? NextBoundary(text, s.end) : s.end);
      return;
    case VK_HOME:
      MoveCaret(hWnd, 0);
      return;
    case VK_END:
      MoveCaret(hWnd, text.size());
      return;
    case VK_RETURN:
      // In a dialog, Enter sent to the edit itself is the dialog's; Esc is not, as measured.
      if (HWND dialog = KeyboardDialogOf(hWnd)) PressDialogKey(dialog, key);
      return;
    default:
      return;
  }
}

}  // namespace

namespace standin::user {

LRESULT EditMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CREATE:
      // The low word holds the edit's own styles; the WS_ bits above it are masked out so that
      // they are not reported.
      ReportUnhandledStyle("Edit", StyleOf(hWnd) & 0xFFFF & ~kImplementedStyles);
      return 0;
    case WM_SETTEXT: {
      // The text is stored before the state is reset, as the old offsets and a waiting lead byte
      // belong to the text that has just gone.
      DefaultTextMessage(hWnd, uMsg, wParam, lParam);
      {
        TreeLock lock(TreeMutex());
        EditState &s = States().Of(hWnd);
        s.start = s.end = 0;
        s.modified = false;
        s.pendingLead = -1;
      }
      Changed(hWnd);
      return TRUE;
    }
    case WM_CHAR:
      Type(hWnd, wParam);
      return 0;
    case WM_KEYDOWN:
      KeyDown(hWnd, wParam);
      return 0;
    case WM_CLEAR:
      Replace(hWnd, std::string(), false);
      return 0;
    case EM_GETSEL: {
      TreeLock lock(TreeMutex());
      const EditState &s = States().Of(hWnd);
      // Either pointer may be null. The packed result caps both values at 65535, so larger
      // positions are exact only through the pointers.
      if (wParam) *reinterpret_cast<DWORD *>(wParam) = static_cast<DWORD>(s.start);
      if (lParam) *reinterpret_cast<DWORD *>(lParam) = static_cast<DWORD>(s.end);
      return MAKELRESULT(std::min<size_t>(s.start, 0xFFFF), std::min<size_t>(s.end, 0xFFFF));
    }
    case EM_SETSEL:
      // WPARAM is unsigned; the cast to INT_PTR brings back the -1 that SetSelection tests for.
      SetSelection(hWnd, static_cast<LONG_PTR>(static_cast<INT_PTR>(wParam)), lParam);
      return 0;
    case EM_REPLACESEL:
      // A null text counts as empty and so deletes the selection. Read-only does not matter here,
      // as it is tested only for keys.
      Replace(hWnd, lParam ? reinterpret_cast<const char *>(lParam) : "", true);
      return 0;
    case EM_LIMITTEXT: {
      TreeLock lock(TreeMutex());
      // 0 asks for the largest limit. Text already longer than the new limit is not shortened.
      States().Of(hWnd).limit = wParam == 0 || wParam > kLargestLimit ? kLargestLimit : wParam;
      return 0;
    }
    case EM_GETLIMITTEXT: {
      TreeLock lock(TreeMutex());
      return static_cast<LRESULT>(States().Of(hWnd).limit);
    }
    case EM_GETMODIFY: {
      TreeLock lock(TreeMutex());
      return States().Of(hWnd).modified;
    }
    case EM_SETMODIFY: {
      TreeLock lock(TreeMutex());
      States().Of(hWnd).modified = wParam != 0;
      return 0;
    }
    case EM_SETREADONLY: {
      const DWORD style = StyleOf(hWnd);
      // Type and KeyDown read the style at each key, so the change holds from the next one.
      SetWindowLongPtrA(hWnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
      return TRUE;
    }
    case EM_GETLINECOUNT:
      return 1;
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
      return 0;
    case EM_LINELENGTH:
      return static_cast<LRESULT>(TextOf(hWnd).size());
    case EM_GETLINE: {
      if (!lParam) return 0;
      WORD size;
      // The first two bytes of the buffer give its size and must be read before the text
      // overwrites them. The memcpy does not need the buffer to be aligned.
      std::memcpy(&size, reinterpret_cast<const void *>(lParam), sizeof size);
      const std::string text = TextOf(hWnd);
      const size_t n = std::min<size_t>(size, text.size());
      std::memcpy(reinterpret_cast<char *>(lParam), text.data(), n);
      // No terminating NUL is written; the caller has to use the returned byte count.
      return static_cast<LRESULT>(n);
    }
    case EM_CANUNDO:
    case EM_UNDO:
    case EM_EMPTYUNDOBUFFER:
    case EM_SCROLLCARET:
    case EM_SETMARGINS:
    case EM_GETMARGINS:
      return 0;
    case WM_GETDLGCODE:
      // Tells the dialog's keyboard handling to leave characters and arrow keys to the edit, and
      // that it understands EM_SETSEL.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
      NotifyParent(hWnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(hWnd, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hWnd);
      return 0;
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_UNDO:
      ReportUnhandledMessage("Edit", uMsg);
      return 0;
    default:
      // Edit messages without a case above are reported, then still get the default handling.
      if (uMsg >= EM_GETSEL && uMsg <= 0x00DF) ReportUnhandledMessage("Edit", uMsg);
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
}

}  // namespace standin::user
