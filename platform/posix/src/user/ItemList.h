// The items of a list box or of a combo box's list: texts with item data and one selection.
// Sorted lists order their texts by code page 932 bytes, ASCII letters without case.
#pragma once
#include <windows.h>

#include <string>
#include <utility>

#include "user/ItemStore.h"

namespace standin::user {

// The messages list boxes and combo boxes share, under their own numbers in each.
enum class ListOp { Add, Insert, Delete, Reset, Count, GetSelection, SetSelection, GetText, GetTextLength,
                    GetData, SetData, Find, FindExact, SelectString };
using ListMessages = std::pair<UINT, ListOp>[14];

// The operation a control's message stands for; false for a message of its own.
inline bool FindListOp(const ListMessages &messages, UINT uMsg, ListOp &op) {
  for (const auto &[message, candidate] : messages) {
    if (message == uMsg) {
      op = candidate;
      return true;
    }
  }
  return false;
}

class CItemList {
 public:
  // Carries out one shared message (wParam an index, lParam a text, a buffer or item data);
  // Add inserts in order when bSorted. −1 is the error both controls answer with.
  LRESULT Perform(ListOp op, WPARAM wParam, LPARAM lParam, bool bSorted);

  // The index the text went to (sorted: its place; otherwise the end or nIndex, −1 = end), or
  // −1 for an index past the end.
  int Insert(const char *pszText, int nIndex, bool bSorted);
  // Items left, or −1 for an index that is none.
  int Delete(int nIndex);
  void Reset();
  int Count() const { return static_cast<int>(m_items.Size()); }
  bool Has(int nIndex) const { return nIndex >= 0 && nIndex < Count(); }
  const std::string &Text(int nIndex) const { return m_items.At(static_cast<size_t>(nIndex)).text; }
  LPARAM Data(int nIndex) const { return m_items.At(static_cast<size_t>(nIndex)).data; }
  void SetData(int nIndex, LPARAM data) { m_items.At(static_cast<size_t>(nIndex)).data = data; }
  // The first item after nStart (−1: from the top), wrapping around, whose text begins with
  // (or, exact, is) pszText without regard to ASCII case; −1 when none.
  int Find(int nStart, const char *pszText, bool bExact) const;
  int Selection() const { return m_nSelection; }
  void Select(int nIndex) { m_nSelection = Has(nIndex) ? nIndex : -1; }
  // A selection the user makes: true when it moved to another item.
  bool SelectChanged(int nIndex);
  // Where a key moves the selection: the arrows one item, Home and End to the ends; −1 for
  // any other key.
  int KeyTarget(WPARAM key) const;
  // Copies an item's text with its terminator; its length, or −1 for an index that is none.
  LRESULT CopyText(int nIndex, char *pBuffer) const;

 private:
  CItemStore m_items;
  int m_nSelection = -1;
};

}  // namespace standin::user
