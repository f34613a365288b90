// The items of a list, kept in blocks of a bounded size: inserting or deleting one moves at most
// a block's items, and a tree of the blocks' sizes (a Fenwick tree) finds the n-th item and takes
// each change in logarithmic time. A sorted list of half a million items fills in under a second.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace standin::user {

struct ListItem {
  std::string text;
  LPARAM data = 0;
};

class CItemStore {
 public:
  size_t Size() const { return m_nSize; }
  const ListItem &At(size_t nIndex) const;
  ListItem &At(size_t nIndex);
  // nIndex up to Size().
  void Insert(size_t nIndex, ListItem item);
  void Erase(size_t nIndex);
  void Clear();
  // In a store ordered by nCompare (negative, zero, positive), the position after the last item
  // that does not follow text: where an equal text goes after those already there.
  size_t UpperBound(const std::string &text, int (*nCompare)(const std::string &, const std::string &)) const;

 private:
  struct Place {
    size_t nBlock, nOffset;
  };
  Place Locate(size_t nIndex) const;
  size_t ItemsBefore(size_t nBlock) const;
  void Resize(size_t nBlock, std::ptrdiff_t nBy);
  void Split(size_t nBlock);
  void RebuildSizes();  // after blocks come or go

  std::vector<std::vector<ListItem>> m_blocks;  // none empty
  std::vector<size_t> m_nSizeTree;  // entry i sums the sizes of the blocks i - (i & -i) up to i - 1
  size_t m_nSize = 0;
};

}  // namespace standin::user
