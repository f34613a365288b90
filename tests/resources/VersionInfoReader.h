// Reads a version record: a tree of nodes, each a key with a text or binary value and children.
#pragma once

#include <string>
#include <vector>

struct VersionNode {
  std::u16string key;
  bool isText = false;
  std::u16string text;  // without terminating zeros
  std::string binary;
  std::vector<VersionNode> children;

  const VersionNode *Child(const std::u16string &childKey) const;
};

// False when a node's sizes leave the bytes.
bool ReadVersionInfo(const std::string &bytes, VersionNode &root);
