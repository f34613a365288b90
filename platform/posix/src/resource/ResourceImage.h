// The entries of a compiled resource file (.res): a sequence of headers, each followed by its
// data. Every size in the image is checked against the image before anything is read.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace standin {

// A resource type or name: a number, or a string (compared without regard to ASCII case).
struct ResourceId {
  bool isNumber = true;
  WORD number = 0;
  std::vector<WCHAR> text;
};

struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  WORD language = 0;
  const BYTE *data = nullptr;
  DWORD size = 0;
};

// Appends the entries of the image to entries. A damaged image (a size or a string that leaves
// its bounds, a header of the wrong shape) is refused as a whole: false, entries unchanged.
bool ParseResourceImage(const BYTE *image, size_t size, std::vector<ResourceEntry> &entries);

// The id that a FindResource argument names: MAKEINTRESOURCE(n), "#n", or a string.
// False for a malformed "#n".
bool ResourceIdFromArgument(LPCSTR argument, ResourceId &id);

bool ResourceIdMatches(const ResourceId &a, const ResourceId &b);

// A little-endian 16-bit word at any alignment.
WORD ReadWord(const BYTE *p);

}  // namespace standin
