// LoadStringA: string tables are blocks of 16 counted UTF-16 strings, block n + 1 holding the
// strings 16n to 16n + 15; the text is handed out in the ANSI code page (932).
#include "CodePages.h"
#include "ResourceImage.h"

#include "codepages/Cp932.h"

#include <cstring>

namespace {

// Finds string index of a block; false when the block ends before it.
bool StringInBlock(const BYTE *block, DWORD size, UINT index, std::vector<WCHAR> &text) {
  DWORD offset = 0;
  for (UINT i = 0;; ++i) {
    if (size - offset < 2) return false;
    DWORD length = standin::ReadWord(block + offset);
    offset += 2;
    if ((size - offset) / 2 < length) return false;
    if (i == index) {
      text.resize(length);
      if (length > 0) std::memcpy(text.data(), block + offset, length * 2);
      return true;
    }
    offset += length * 2;
  }
}

}  // namespace

extern "C" {

// Copies at most cchBufferMax - 1 bytes, never half a double-byte character, and terminates;
// the result is the number of bytes copied, 0 for a missing or empty string.
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer || cchBufferMax <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  lpBuffer[0] = '\0';
  HRSRC hBlock = FindResourceA(hInstance, MAKEINTRESOURCE((uID >> 4) + 1), RT_STRING);
  if (!hBlock) return 0;
  const auto *block = static_cast<const BYTE *>(LockResource(LoadResource(hInstance, hBlock)));
  std::vector<WCHAR> text;
  if (!block || !StringInBlock(block, SizeofResource(hInstance, hBlock), uID & 15, text)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  bool usedDefault = false;
  std::string bytes = standin::WideToCodePage932(text.data(), text.size(), '?', usedDefault);
  size_t room = static_cast<size_t>(cchBufferMax - 1);
  size_t count = 0;
  while (count < bytes.size()) {
    size_t step = codepages::IsCp932LeadByte(static_cast<unsigned char>(bytes[count])) ? 2 : 1;
    if (count + step > room || count + step > bytes.size()) break;
    count += step;
  }
  std::memcpy(lpBuffer, bytes.data(), count);
  lpBuffer[count] = '\0';
  return static_cast<int>(count);
}

}  // extern "C"
