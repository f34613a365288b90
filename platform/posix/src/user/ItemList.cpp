/*
 * Carries out the list operations on texts held in a CItemStore and keeps one selected index in
 * step with them. Perform unpacks the message parameters and hands each operation to the method
 * that does it. Insert, Delete and Reset adjust the selection whenever positions shift, so it
 * stays with its item or becomes −1. Sorted insertion and both kinds of search share one
 * comparison, so they agree on which texts are equal.
 */
#include "user/ItemList.h"

#include <algorithm>
#include <cstring>

namespace standin::user {

namespace {

// Bytes are compared unsigned, so those from 0x80 up order after ASCII instead of before it.
unsigned char Folded(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b;
}

// A text that is the start of another comes first: "ab" against "ABC" agrees for two bytes and
// gives −1. Texts that differ only in ASCII case give 0.
int Compare(const std::string &a, const std::string &b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// An empty prefix matches every text.
bool StartsWith(const std::string &text, const std::string &prefix) {
  return text.size() >= prefix.size() && Compare(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

LRESULT CItemList::Perform(ListOp op, WPARAM wParam, LPARAM lParam, bool bSorted) {
  // A caller's −1 arrives as a WPARAM with all bits set; the signed casts turn it back into −1.
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  const char *text = reinterpret_cast<const char *>(lParam);
  switch (op) {
    case ListOp::Add: return Insert(text, -1, bSorted);
    case ListOp::Insert: return Insert(text, index, false);
    case ListOp::Delete: return Delete(index);
    case ListOp::Reset: Reset(); return 0;
    case ListOp::Count: return Count();
    case ListOp::GetSelection: return Selection();
    // −1 clears the selection; an index the list does not have fails and keeps it, as the
    // real controls do.
    case ListOp::SetSelection:
      // After clearing, −1 also fails the Has test below, so the answer is −1 although the
      // selection did change.
      if (index == -1) Select(-1);
      if (!Has(index)) return -1;
      Select(index);
      return index;
    case ListOp::GetText: return CopyText(index, reinterpret_cast<char *>(lParam));
    case ListOp::GetTextLength: return Has(index) ? static_cast<LRESULT>(Text(index).size()) : -1;
    // Item data of −1 reads the same as the error answer.
    case ListOp::GetData: return Has(index) ? Data(index) : -1;
    case ListOp::SetData:
      if (!Has(index)) return -1;
      SetData(index, lParam);
      return TRUE;
    case ListOp::Find: return Find(index, text, false);
    case ListOp::FindExact: return Find(index, text, true);
    case ListOp::SelectString: {
      const int found = Find(index, text, false);
      if (found >= 0) Select(found);
      return found;
    }
  }
  return -1;
}

int CItemList::Insert(const char *pszText, int nIndex, bool bSorted) {
  ListItem item;
  item.text = pszText ? pszText : "";
  int at;
  if (bSorted) {
    // After the equal texts already there.
    at = static_cast<int>(m_items.UpperBound(item.text, Compare));
  } else if (nIndex < 0) {
    at = Count();
  } else if (nIndex > Count()) {
    return -1;
  } else {
    at = nIndex;
  }
  m_items.Insert(static_cast<size_t>(at), std::move(item));
  // With item 2 selected, inserting at 2 moves it to 3, and inserting at 3 leaves it alone. No
  // selection (−1) is below any position and stays −1.
  if (m_nSelection >= at) ++m_nSelection;
  return at;
}

int CItemList::Delete(int nIndex) {
  if (!Has(nIndex)) return -1;
  m_items.Erase(static_cast<size_t>(nIndex));
  if (m_nSelection == nIndex) {
    m_nSelection = -1;
  } else if (m_nSelection > nIndex) {
    // With item 3 selected, deleting item 1 makes it item 2.
    --m_nSelection;
  }
  return Count();
}

void CItemList::Reset() {
  m_items.Clear();
  m_nSelection = -1;
}

int CItemList::Find(int nStart, const char *pszText, bool bExact) const {
  const std::string text = pszText ? pszText : "";
  const int n = Count();
  if (n == 0) return -1;
  // The start item is tried last: with five items and nStart 3 the order is 4, 0, 1, 2, 3. From
  // the last item, first is 5 and the modulo wraps it to 0.
  const int first = Has(nStart) ? nStart + 1 : 0;
  for (int step = 0; step < n; ++step) {
    const int i = (first + step) % n;
    const std::string &candidate = Text(i);
    if (bExact ? Compare(candidate, text) == 0 : StartsWith(candidate, text)) return i;
  }
  return -1;
}

// An index that is none leaves the selection as it is, so −1 from KeyTarget can be passed on
// without clearing anything.
bool CItemList::SelectChanged(int nIndex) {
  if (!Has(nIndex) || nIndex == m_nSelection) return false;
  m_nSelection = nIndex;
  return true;
}

// Only computes the target. With nothing selected, both Down and Up give item 0; in an empty list
// last is −1 and every key gives −1.
int CItemList::KeyTarget(WPARAM key) const {
  const int last = Count() - 1;
  switch (key) {
    case VK_DOWN:
    case VK_RIGHT:
      return std::min(m_nSelection + 1, last);
    case VK_UP:
    case VK_LEFT:
      return last < 0 ? -1 : std::max(m_nSelection - 1, 0);
    case VK_HOME:
      return last < 0 ? -1 : 0;
    case VK_END:
      return last;
    default:
      return -1;
  }
}

LRESULT CItemList::CopyText(int nIndex, char *pBuffer) const {
  if (!Has(nIndex)) return -1;
  const std::string &text = Text(nIndex);
  // The buffer needs room for the length plus one byte. A null buffer just gets the length
  // returned.
  if (pBuffer) std::memcpy(pBuffer, text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

}  // namespace standin::user
