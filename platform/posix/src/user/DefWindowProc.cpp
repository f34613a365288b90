// What every window does by default: keeps its text and font, closes on WM_CLOSE, takes the
// focus when activated, sends a child's context keys up to its parent.
#include <algorithm>
#include <cstring>

#include "text/Cp932.h"
#include "user/Diagnostics.h"
#include "user/WindowText.h"
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// Copies at most size − 1 bytes and a terminator, never ending inside a double-byte character.
LRESULT CopyText(const std::string &text, char *buffer, size_t size) {
  // A size of 0 has to leave here, as size − 1 below would wrap to a huge number.
  if (!buffer || size == 0) return 0;
  size_t n = 0;
  while (n < text.size()) {
    // A lead byte with nothing after it counts as one byte. For a one-byte character followed by a
    // two-byte one, a size of 4 copies all 3 bytes; a size of 3 stops after the first, since 1 + 2
    // is more than 2.
    const size_t step = standin::text::IsCp932LeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
    if (n + step > size - 1) break;
    n += step;
  }
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace

namespace standin::user {

// The text of a window as GetWindowText reads it: copied in, and length asked.
LRESULT DefaultTextMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Covers the whole function, because w points into the shared tree and its text is read or
  // replaced in place.
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) return 0;
  switch (uMsg) {
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char *>(lParam) : "";
      return TRUE;
    case WM_GETTEXT:
      return CopyText(w->text, reinterpret_cast<char *>(lParam), wParam);
    default:
      // Stands for WM_GETTEXTLENGTH, the remaining message DefWindowProcA passes here. Counts
      // bytes, without the terminator.
      return static_cast<LRESULT>(w->text.size());
  }
}

}  // namespace standin::user

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_NCCREATE: {
      const auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
      // The name may be a resource ordinal in place of a pointer, which must not be read as a
      // string.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
        // Stored directly and not sent, so the window's own procedure sees no WM_SETTEXT during
        // creation.
        DefaultTextMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(cs->lpszName));
      }
      return TRUE;
    }
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return DefaultTextMessage(hWnd, Msg, wParam, lParam);
    case WM_SETFONT: {
      TreeLock lock(TreeMutex());
      // Only the handle is kept; the font that was there before is not deleted.
      if (Window *w = Lookup(hWnd)) w->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    }
    case WM_GETFONT: {
      TreeLock lock(TreeMutex());
      Window *w = Lookup(hWnd);
      return w ? reinterpret_cast<LRESULT>(w->font) : 0;
    }
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of wParam are the system's own: 0xF063 still counts as SC_CLOSE, 0xF060.
      // WM_CLOSE is sent, so a window's procedure can refuse to close.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus already on the window or one of its descendants stays there, so activation does
        // not undo a choice made earlier.
        if (focus != hWnd && !IsChild(hWnd, focus)) SetFocus(hWnd);
      }
      return 0;
    case WM_NCACTIVATE:
    case WM_MOUSEACTIVATE:
      return TRUE;
    case WM_CONTEXTMENU:
    case WM_HELP:
    case WM_SETCURSOR:
      // Climbs one parent at a time until a procedure handles the message or a window without
      // WS_CHILD is reached. The answer comes back down to the first sender.
      if (StyleOf(hWnd) & WS_CHILD) return SendMessageA(GetParent(hWnd), Msg, wParam, lParam);
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_NOTIFYFORMAT:
      return 1;  // NFR_ANSI
    // These need no default action. Listing them keeps them out of the report below, which is for
    // messages nobody has considered.
    case WM_GETDLGCODE:
    case WM_CREATE:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_TIMER:
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_PARENTNOTIFY:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_SETREDRAW:
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
    case WM_QUERYUISTATE:
    case WM_ENTERIDLE:
    case WM_CANCELMODE:
    case WM_GETMINMAXINFO:
    case WM_NCCALCSIZE:
    case WM_GETICON:
    case WM_SETICON:
    case WM_PRINTCLIENT:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_INITDIALOG:
    case WM_ACTIVATEAPP:
    case WM_CHILDACTIVATE:
    case WM_SYSCOLORCHANGE:
    case WM_NULL:
      return 0;
    default:
      // The WM_CTLCOLOR messages are consecutive. The brush belongs to the system, so the receiver
      // must not delete it.
      if (Msg >= WM_CTLCOLORMSGBOX && Msg <= WM_CTLCOLORSTATIC) {
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      // Numbers from WM_USER up are private to a class or program, so ignoring them is normal and
      // goes unreported.
      if (Msg < WM_USER) ReportUnhandledMessage("DefWindowProc", Msg);
      return 0;
  }
}

}  // extern "C"
