/*
 * Parses a version record by recursion into a tree that owns copies of its keys and values.
 * ReadVersionInfo starts at offset 0 with all the bytes as limit; each child is then limited by
 * its parent's end, and one bad child fails the whole read.
 */
#include "VersionInfoReader.h"

#include <cstdint>
#include <cstring>

namespace {

uint16_t WordAt(const std::string &bytes, size_t offset) {
  uint16_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

size_t AlignToDword(size_t offset) { return (offset + 3) & ~size_t{3}; }

// Reads the node at bytes[offset] that must end by end.
bool ReadNode(const std::string &bytes, size_t offset, size_t end, VersionNode &node) {
  // Callers keep offset at or below end, so this subtraction cannot wrap.
  if (end - offset < 6) return false;
  size_t length = WordAt(bytes, offset);
  size_t valueLength = WordAt(bytes, offset + 2);
  node.isText = WordAt(bytes, offset + 4) == 1;
  if (length < 6 || length > end - offset) return false;
  size_t nodeEnd = offset + length;
  size_t p = offset + 6;
  node.key.clear();
  for (;;) {
    if (nodeEnd - p < 2) return false;
    uint16_t ch = WordAt(bytes, p);
    p += 2;
    if (ch == 0) break;
    node.key.push_back(static_cast<char16_t>(ch));
  }
  p = AlignToDword(p);
  // Text lengths count 16-bit characters, binary lengths bytes: 3 means 6 bytes of text.
  size_t valueBytes = node.isText ? 2 * valueLength : valueLength;
  if (p > nodeEnd || nodeEnd - p < valueBytes) return false;
  if (node.isText) {
    for (size_t i = 0; i < valueLength; ++i) node.text.push_back(static_cast<char16_t>(WordAt(bytes, p + 2 * i)));
    while (!node.text.empty() && node.text.back() == 0) node.text.pop_back();
  } else {
    node.binary = bytes.substr(p, valueBytes);
  }
  p = AlignToDword(p + valueBytes);
  while (p < nodeEnd) {
    VersionNode child;
    if (!ReadNode(bytes, p, nodeEnd, child)) return false;
    // The child's first word is its length; ReadNode has required at least 6, so the loop moves
    // on.
    p = AlignToDword(p + WordAt(bytes, p));
    node.children.push_back(child);
  }
  return true;
}

}  // namespace

const VersionNode *VersionNode::Child(const std::u16string &childKey) const {
  for (const VersionNode &child : children) {
    if (child.key == childKey) return &child;
  }
  return nullptr;
}

bool ReadVersionInfo(const std::string &bytes, VersionNode &root) {
  return ReadNode(bytes, 0, bytes.size(), root);
}
