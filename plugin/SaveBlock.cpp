/*
 * Moves settings between the program and the host's saved-data block, whose length prefix is read
 * and written byte by byte, lowest first. Writing makes the whole stream first, then resizes the
 * host's block, then fills it under a lock.
 */
#include "plugin/SaveBlock.h"

#include <cstring>

#include "plugin/WholeStream.h"
#include "settings/LegacyBlock.h"

namespace {

constexpr UINT kLengthBytes = 4;
// GetSaveData sizes the block 4 bytes beyond the stream; they stay unwritten.
constexpr UINT kSpareBytes = 4;

}  // namespace

void ReadSaveBlock(CCalendarSettings &settings, const BYTE *pBlock) {
  if (pBlock == NULL)
    return;
  // The bytes 2C 01 00 00 give 300; assembling them singly needs no alignment of pBlock.
  const UINT nLength = static_cast<UINT>(pBlock[0]) | static_cast<UINT>(pBlock[1]) << 8 |
                       static_cast<UINT>(pBlock[2]) << 16 | static_cast<UINT>(pBlock[3]) << 24;
  if (nLength == 0)
    return;
  ReadStreamOrLegacy(settings, pBlock + kLengthBytes, nLength);
}

int WriteSaveBlock(CCalendarSettings &settings, HGLOBAL *phData) {
  if (phData == NULL || *phData == NULL)
    return 0;
  UINT nStream = 0;
  const std::unique_ptr<BYTE, CFreeDeleter> pStream = SaveWholeStream(settings, nStream);
  if (pStream == nullptr)
    return 0;
  // A 300-byte stream asks for 308 bytes. A failed GlobalReAlloc keeps the old block valid; a
  // successful one may return a different handle, so the caller's is replaced.
  HGLOBAL hData = GlobalReAlloc(*phData, static_cast<SIZE_T>(nStream) + kLengthBytes + kSpareBytes,
                                GMEM_MOVEABLE | GMEM_NOCOMPACT);
  if (hData == NULL)
    return 0;
  *phData = hData;
  BYTE *pData = static_cast<BYTE *>(GlobalLock(hData));
  if (pData == NULL)
    return 0;
  const BYTE abLength[kLengthBytes] = {static_cast<BYTE>(nStream), static_cast<BYTE>(nStream >> 8),
                                       static_cast<BYTE>(nStream >> 16), static_cast<BYTE>(nStream >> 24)};
  std::memcpy(pData, abLength, kLengthBytes);
  std::memcpy(pData + kLengthBytes, pStream.get(), nStream);
  GlobalUnlock(hData);
  return 1;
}
