/*
 * Parses a .res image into ResourceEntry records, and builds and compares the ids used to look
 * them up. ParseResourceImage walks from header to header and lets ReadId take the type and name;
 * entry.data points into the image, which therefore has to outlive the entries.
 * ResourceIdFromArgument yields ids of the same form, so ResourceIdMatches can compare a request
 * with a parsed entry.
 */
#include "ResourceImage.h"

#include <cstring>

namespace standin {

namespace {

// DataSize, HeaderSize, the shortest type and name (two numbers), DataVersion, MemoryFlags,
// LanguageId, Version, Characteristics.
constexpr size_t kMinHeaderSize = 8 + 4 + 4 + 16;
constexpr size_t kHeaderTailSize = 16;

DWORD ReadDword(const BYTE *p) {
  DWORD value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

size_t AlignToDword(size_t offset) { return (offset + 3) & ~size_t{3}; }

// Reads a type or name at header[offset], within header[0, end); advances offset past it.
bool ReadId(const BYTE *header, size_t end, size_t &offset, ResourceId &id) {
  // offset never passes end, because it advances only over bytes already checked, so this unsigned
  // subtraction cannot wrap.
  if (end - offset < 2) return false;
  if (ReadWord(header + offset) == 0xFFFF) {
    if (end - offset < 4) return false;
    id.isNumber = true;
    id.number = ReadWord(header + offset + 2);
    offset += 4;
    return true;
  }
  id.isNumber = false;
  id.text.clear();
  for (;;) {
    if (end - offset < 2) return false;
    WORD ch = ReadWord(header + offset);
    offset += 2;
    if (ch == 0) return true;
    id.text.push_back(ch);
  }
}

WCHAR UpperAscii(WCHAR ch) { return ch >= 'a' && ch <= 'z' ? static_cast<WCHAR>(ch - 'a' + 'A') : ch; }

}  // namespace

WORD ReadWord(const BYTE *p) {
  WORD value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

bool ParseResourceImage(const BYTE *image, size_t size, std::vector<ResourceEntry> &entries) {
  std::vector<ResourceEntry> found;
  size_t offset = 0;
  while (offset < size) {
    size_t left = size - offset;
    if (left < kMinHeaderSize) return false;
    const BYTE *header = image + offset;
    DWORD dataSize = ReadDword(header);
    DWORD headerSize = ReadDword(header + 4);
    if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > left) return false;
    // headerSize is known to be at most left here, so the subtraction cannot wrap.
    if (dataSize > left - headerSize) return false;

    ResourceEntry entry;
    size_t field = 8;
    size_t idsEnd = headerSize - kHeaderTailSize;
    if (!ReadId(header, idsEnd, field, entry.type) || !ReadId(header, idsEnd, field, entry.name)) {
      return false;
    }
    if (AlignToDword(field) != idsEnd) return false;
    // LanguageId comes after the 4-byte DataVersion and the 2-byte MemoryFlags, hence byte 6 of
    // the tail.
    entry.language = ReadWord(header + idsEnd + 6);
    entry.data = header + headerSize;
    entry.size = dataSize;
    // A .res file opens with an empty entry of type 0 that only marks the format.
    if (!(entry.type.isNumber && entry.type.number == 0)) found.push_back(std::move(entry));

    // Padding after the last entry may be absent: a 32-byte header with 5 data bytes puts next at
    // 40, and if the image ends at 37, offset becomes 37 and the loop stops.
    size_t next = AlignToDword(offset + headerSize + dataSize);
    offset = next < size ? next : size;
  }
  entries.insert(entries.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
  return true;
}

bool ResourceIdFromArgument(LPCSTR argument, ResourceId &id) {
  if (IS_INTRESOURCE(argument)) {
    id.isNumber = true;
    id.number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(argument));
    return true;
  }
  if (argument[0] == '#') {
    DWORD number = 0;
    const char *p = argument + 1;
    if (*p == '\0') return false;
    for (; *p; ++p) {
      if (*p < '0' || *p > '9') return false;
      number = number * 10 + static_cast<DWORD>(*p - '0');
      // Checking after each digit keeps number at 655359 or less, so a long digit string cannot
      // overflow the DWORD; "#70000" fails on its last digit.
      if (number > 0xFFFF) return false;
    }
    id.isNumber = true;
    id.number = static_cast<WORD>(number);
    return true;
  }
  id.isNumber = false;
  id.text.clear();
  // Each byte becomes one WCHAR without code page decoding; the BYTE cast keeps values from 0x80
  // up from being sign-extended.
  for (const char *p = argument; *p; ++p) id.text.push_back(static_cast<BYTE>(*p));
  return true;
}

bool ResourceIdMatches(const ResourceId &a, const ResourceId &b) {
  if (a.isNumber != b.isNumber) return false;
  if (a.isNumber) return a.number == b.number;
  if (a.text.size() != b.text.size()) return false;
  for (size_t i = 0; i < a.text.size(); ++i) {
    if (UpperAscii(a.text[i]) != UpperAscii(b.text[i])) return false;
  }
  return true;
}

}  // namespace standin
