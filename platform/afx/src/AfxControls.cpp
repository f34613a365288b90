#include "afx/AfxControls.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// An item's text, asking for its length first; an index without an item gives the empty text.
void ItemText(const CWnd &list, UINT nLengthMessage, UINT nTextMessage, int nIndex, CString &rString) {
  // Emptied first, so that every early return leaves the empty text instead of the caller's old
  // one.
  rString.Empty();
  int nLength = static_cast<int>(list.SendMessage(nLengthMessage, static_cast<WPARAM>(nIndex), 0));
  // The error result for a bad index is negative, so this one test covers it together with an
  // empty item.
  if (nLength <= 0) return;
  LPSTR pszBuffer = rString.GetBuffer(nLength);
  int nCopied = static_cast<int>(list.SendMessage(nTextMessage, static_cast<WPARAM>(nIndex),
                                                  reinterpret_cast<LPARAM>(pszBuffer)));
  // An error, or a count larger than the length announced before, is treated as no text.
  rString.ReleaseBuffer(nCopied > 0 && nCopied <= nLength ? nCopied : 0);
}

}  // namespace

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }

// To an edit control, a limit of 0 means its largest possible limit, not that typing is forbidden.
void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
// The pair 0 and -1 selects the whole text; a start of -1 removes the selection.
void CEdit::SetSel(int nStartChar, int nEndChar) { SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar); }

int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// An index of -1 clears the selection, and the control answers CB_ERR for that too, so -1 from
// here is not proof of a failure.
int CComboBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CComboBox::AddString(LPCSTR lpszString) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
void CComboBox::GetLBText(int nIndex, CString &rString) const {
  ItemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  // An error arrives as a value with all bits set and looks the same as an item whose stored data
  // is -1.
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CListBox::AddString(LPCSTR lpszItem) {
  // In a sorted list the returned index is where the item landed, not necessarily the end.
  return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}
// Later items move down by one, so a loop deleting several should run from the highest index to
// the lowest.
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
void CListBox::GetText(int nIndex, CString &rString) const { ItemText(*this, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString); }
DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
