/*
 * Stores list items in a sequence of vectors and translates a flat index into a block and an
 * offset. Reads, inserts and erases go through Locate, which walks the tree of block sizes, while
 * UpperBound goes the other way and turns a block position into a flat index. A change inside a
 * block updates the tree in place through Resize; adding or removing a block rebuilds it. Blocks
 * are never left empty between calls, which the searches rely on.
 */
#include "user/ItemStore.h"

#include <algorithm>
#include <utility>

namespace standin::user {

namespace {

// Small enough that an insert moves little, large enough that splits stay rare.
constexpr size_t kBlockMax = 128;

}  // namespace

// Needs nIndex below Size(). Block sizes 3, 5, 2, 4 give the tree 0, 3, 8, 2, 14. For index 8,
// step 4 fails (14 > 8), step 2 is taken (8 <= 8, leaving 0) and step 1 fails (2 > 0), so the
// place is block 2, offset 0.
CItemStore::Place CItemStore::Locate(size_t nIndex) const {
  // Down the tree: the last block whose items before it are at most nIndex.
  size_t nBlock = 0;
  size_t nLeft = nIndex;
  size_t nStep = 1;
  while (nStep * 2 < m_nSizeTree.size()) nStep *= 2;
  for (; nStep > 0; nStep /= 2) {
    if (nBlock + nStep < m_nSizeTree.size() && m_nSizeTree[nBlock + nStep] <= nLeft) {
      nBlock += nStep;
      nLeft -= m_nSizeTree[nBlock];
    }
  }
  return {nBlock, nLeft};
}

size_t CItemStore::ItemsBefore(size_t nBlock) const {
  size_t nItems = 0;
  // i & (~i + 1) is the lowest set bit of i. With sizes 3, 5, 2, 4 and nBlock 3, entries 3 and 2
  // are added: 2 + 8 = 10.
  for (size_t i = nBlock; i > 0; i -= i & (~i + 1)) nItems += m_nSizeTree[i];
  return nItems;
}

void CItemStore::Resize(size_t nBlock, std::ptrdiff_t nBy) {
  // Visits just the entries whose sums include this block: of four blocks, a change in block 0
  // touches entries 1, 2 and 4.
  for (size_t i = nBlock + 1; i < m_nSizeTree.size(); i += i & (~i + 1))
    m_nSizeTree[i] = static_cast<size_t>(static_cast<std::ptrdiff_t>(m_nSizeTree[i]) + nBy);
}

void CItemStore::RebuildSizes() {
  m_nSizeTree.assign(m_blocks.size() + 1, 0);
  for (size_t i = 1; i < m_nSizeTree.size(); ++i) {
    m_nSizeTree[i] += m_blocks[i - 1].size();
    // Each entry is complete when reached, because the lower ones have already added their sums to
    // it. This makes the rebuild linear in the number of blocks.
    const size_t nParent = i + (i & (~i + 1));
    if (nParent < m_nSizeTree.size()) m_nSizeTree[nParent] += m_nSizeTree[i];
  }
}

const ListItem &CItemStore::At(size_t nIndex) const {
  const Place place = Locate(nIndex);
  return m_blocks[place.nBlock][place.nOffset];
}

ListItem &CItemStore::At(size_t nIndex) {
  const Place place = Locate(nIndex);
  return m_blocks[place.nBlock][place.nOffset];
}

void CItemStore::Insert(size_t nIndex, ListItem item) {
  // The new block is empty only until the item goes in below.
  if (m_blocks.empty()) {
    m_blocks.emplace_back();
    RebuildSizes();
  }
  // The end belongs to the last block.
  const Place place = nIndex == m_nSize ? Place{m_blocks.size() - 1, m_blocks.back().size()} : Locate(nIndex);
  std::vector<ListItem> &block = m_blocks[place.nBlock];
  block.insert(block.begin() + static_cast<std::ptrdiff_t>(place.nOffset), std::move(item));
  Resize(place.nBlock, 1);
  ++m_nSize;
  // Comes last because Split can reallocate m_blocks, after which the reference block is no longer
  // valid. A block of 129 items becomes 64 and 65.
  if (block.size() > kBlockMax) Split(place.nBlock);
}

// Halves a full block; rare enough (once in kBlockMax / 2 inserts) to rebuild the tree.
void CItemStore::Split(size_t nBlock) {
  std::vector<ListItem> &block = m_blocks[nBlock];
  const size_t nKeep = block.size() / 2;
  std::vector<ListItem> second(std::make_move_iterator(block.begin() + static_cast<std::ptrdiff_t>(nKeep)),
                               std::make_move_iterator(block.end()));
  // Drops the moved-from items; this must precede the insert below, which can invalidate block.
  block.resize(nKeep);
  m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(nBlock) + 1, std::move(second));
  RebuildSizes();
}

void CItemStore::Erase(size_t nIndex) {
  const Place place = Locate(nIndex);
  std::vector<ListItem> &block = m_blocks[place.nBlock];
  block.erase(block.begin() + static_cast<std::ptrdiff_t>(place.nOffset));
  --m_nSize;
  // An empty block has to go, since UpperBound and Insert call back() on blocks. Small neighbours
  // are not merged.
  if (block.empty()) {
    m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(place.nBlock));
    RebuildSizes();
  } else {
    Resize(place.nBlock, -1);
  }
}

void CItemStore::Clear() {
  m_blocks.clear();
  m_nSizeTree.clear();
  m_nSize = 0;
}

size_t CItemStore::UpperBound(const std::string &text,
                              int (*nCompare)(const std::string &, const std::string &)) const {
  // The first block whose last item follows the text holds the place; none: the end.
  const auto itBlock = std::upper_bound(m_blocks.begin(), m_blocks.end(), text,
                                        [&](const std::string &t, const std::vector<ListItem> &block) {
                                          // With blocks {a, c} and {c, e} and the text c, the
                                          // first block is passed over because its last item
                                          // equals the text. The second holds the place at offset
                                          // 1, so the result is 2 + 1 = 3, after both.
                                          return nCompare(t, block.back().text) < 0;
                                        });
  if (itBlock == m_blocks.end()) return m_nSize;
  const auto itItem = std::upper_bound(itBlock->begin(), itBlock->end(), text,
                                       [&](const std::string &t, const ListItem &item) {
                                         return nCompare(t, item.text) < 0;
                                       });
  const size_t nBlock = static_cast<size_t>(itBlock - m_blocks.begin());
  return ItemsBefore(nBlock) + static_cast<size_t>(itItem - itBlock->begin());
}

}  // namespace standin::user
