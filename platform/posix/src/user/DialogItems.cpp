// A dialog's controls by id: texts, numbers, check states.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "user/WindowTree.h"

extern "C" {

// Looks at direct children only, and the first one in their order wins when an id occurs twice.
// The last error tells a dead dialog from a missing control.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  if (!IsWindow(hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  for (HWND child : standin::user::ChildrenOf(hDlg)) {
    if (GetDlgCtrlID(child) == nIDDlgItem) return child;
  }
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  return item ? SetWindowTextA(item, lpString) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
  // Emptied first, so the caller has a valid string even when the control does not exist.
  if (lpString && cchMax > 0) lpString[0] = '\0';
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  return item ? static_cast<UINT>(GetWindowTextA(item, lpString, cchMax)) : 0;
}

BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
  // The longest result, "-2147483648", takes 12 bytes with its terminator.
  char text[16];
  if (bSigned) {
    // The same 32 bits read two ways: 0xFFFFFFFF is "-1" here and "4294967295" below.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(uValue));
  } else {
    std::snprintf(text, sizeof text, "%u", uValue);
  }
  return SetDlgItemTextA(hDlg, nIDDlgItem, text);
}

// Spaces around the number are allowed; anything else, or a value out of range, fails.
UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL *lpTranslated, BOOL bSigned) {
  // Every early return below leaves this FALSE, which is how a caller tells a failure from the
  // number 0.
  if (lpTranslated) *lpTranslated = FALSE;
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  if (!item) return 0;
  const int length = GetWindowTextLengthA(item);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(item, text.data(), length + 1);
  // Cut to what was really read, since the text may have become shorter after its length was
  // asked.
  text.resize(std::char_traits<char>::length(text.c_str()));
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    // A minus sign fails for an unsigned number, even in "-0".
    if (negative && !bSigned) return 0;
    ++i;
  }
  const size_t digits = i;
  unsigned long long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > 0xFFFFFFFFULL) return 0;
    ++i;
  }
  // No digit at all: an empty text, only spaces, or a lone sign.
  if (i == digits) return 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return 0;
  // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
  if (bSigned && value > (negative ? 0x80000000ULL : 0x7FFFFFFFULL)) return 0;
  if (lpTranslated) *lpTranslated = TRUE;
  const long long signedValue = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
  // A negative number is returned as its 32-bit pattern, "-5" as 0xFFFFFFFB, for the caller to
  // cast back.
  return static_cast<UINT>(signedValue);
}

BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
  HWND item = GetDlgItem(hDlg, nIDButton);
  if (!item) return FALSE;
  SendMessageA(item, BM_SETCHECK, uCheck, 0);
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton) {
  HWND item = GetDlgItem(hDlg, nIDButton);
  // A missing control gives the same 0 as an unchecked button.
  return item ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  if (!IsWindow(hDlg)) return FALSE;
  for (HWND child : standin::user::ChildrenOf(hDlg)) {
    const int id = GetDlgCtrlID(child);
    // Both ends belong to the range. If nIDCheckButton lies outside it, every button in the range
    // is cleared and none is checked.
    if (id < nIDFirstButton || id > nIDLastButton) continue;
    SendMessageA(child, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(hDlg, nIDDlgItem);
  return item ? SendMessageA(item, Msg, wParam, lParam) : 0;
}

}  // extern "C"
