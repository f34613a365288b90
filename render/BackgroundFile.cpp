#include "render/BackgroundFile.h"

namespace {

constexpr DWORD kFileHeaderBytes = 14;
constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfoHeaderSize = 40;  // the fields read of every header but the core one
constexpr DWORD kMaskBytes = 12;       // the three masks behind an info header of BI_BITFIELDS

DWORD ReadDword(const BYTE *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<DWORD>(p[3]) << 24;
}

WORD ReadWord(const BYTE *p) {
  return static_cast<WORD>(p[0] | p[1] << 8);
}

struct CPictureExtent {
  long long m_nWidth;
  long long m_nHeight;
  long long m_nEnd;  // how far into the file the headers say the picture reaches
};

// The picture's size and extent from a bitmap file's first bytes, or FALSE when they are no
// bitmap's a loader takes. The last row needs no padding: some writers leave it out.
BOOL ReadPictureExtent(const BYTE *pHeader, DWORD dwRead, CPictureExtent *pExtent) {
  if (dwRead < kFileHeaderBytes + kCoreHeaderSize || pHeader[0] != 'B' || pHeader[1] != 'M')
    return FALSE;
  const long long nOffBits = ReadDword(pHeader + 10);
  const long long nHeaderSize = ReadDword(pHeader + 14);
  long long nBitCount = 0, nCompression = BI_RGB, nSizeImage = 0, nColours = 0, nEntryBytes = 4, nMasks = 0;
  if (nHeaderSize == kCoreHeaderSize) {
    pExtent->m_nWidth = ReadWord(pHeader + 18);
    pExtent->m_nHeight = ReadWord(pHeader + 20);
    nBitCount = ReadWord(pHeader + 24);
    nEntryBytes = 3;
  } else {
    if (nHeaderSize < kInfoHeaderSize || dwRead < kFileHeaderBytes + kInfoHeaderSize)
      return FALSE;
    pExtent->m_nWidth = static_cast<LONG>(ReadDword(pHeader + 18));
    pExtent->m_nHeight = static_cast<LONG>(ReadDword(pHeader + 22));
    nBitCount = ReadWord(pHeader + 28);
    nCompression = ReadDword(pHeader + 30);
    nSizeImage = ReadDword(pHeader + 34);
    nColours = ReadDword(pHeader + 46);
    if (nCompression == BI_BITFIELDS && nHeaderSize == kInfoHeaderSize)
      nMasks = kMaskBytes;
  }
  const long long nWidth = pExtent->m_nWidth < 0 ? -pExtent->m_nWidth : pExtent->m_nWidth;
  const long long nHeight = pExtent->m_nHeight < 0 ? -pExtent->m_nHeight : pExtent->m_nHeight;
  const BOOL bPalette = nBitCount == 1 || nBitCount == 4 || nBitCount == 8;
  const long long nEntries = !bPalette ? 0 : nColours != 0 && nColours < (1LL << nBitCount) ? nColours
                                                                                           : 1LL << nBitCount;
  const long long nTableEnd = kFileHeaderBytes + nHeaderSize + nMasks + nEntries * nEntryBytes;
  long long nPixelBytes = 0;
  if (nCompression == BI_RGB || nCompression == BI_BITFIELDS) {
    if (!bPalette && nBitCount != 16 && nBitCount != 24 && nBitCount != 32)
      return FALSE;
    const long long nRowBits = nWidth * nBitCount;
    nPixelBytes = nHeight == 0 ? 0 : (nRowBits + 31) / 32 * 4 * (nHeight - 1) + (nRowBits + 7) / 8;
  } else if ((nCompression == BI_RLE8 && nBitCount == 8) || (nCompression == BI_RLE4 && nBitCount == 4)) {
    // A run-length picture has no size but the one its header states.
    if (nSizeImage == 0)
      return FALSE;
    nPixelBytes = nSizeImage;
  } else {
    return FALSE;
  }
  if (nOffBits < nTableEnd - nEntries * nEntryBytes)
    return FALSE;
  pExtent->m_nEnd = nTableEnd > nOffBits + nPixelBytes ? nTableEnd : nOffBits + nPixelBytes;
  return TRUE;
}

}  // namespace

bool CBackgroundFile::IsSameFile(const CBackgroundFile &other) const {
  const BY_HANDLE_FILE_INFORMATION &a = m_info, &b = other.m_info;
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow && a.nFileSizeHigh == b.nFileSizeHigh &&
         a.nFileSizeLow == b.nFileSizeLow && a.ftLastWriteTime.dwLowDateTime == b.ftLastWriteTime.dwLowDateTime &&
         a.ftLastWriteTime.dwHighDateTime == b.ftLastWriteTime.dwHighDateTime;
}

BOOL IsWithinBackgroundBound(long long nWidth, long long nHeight) {
  const long long nAbsWidth = nWidth < 0 ? -nWidth : nWidth;
  const long long nAbsHeight = nHeight < 0 ? -nHeight : nHeight;
  return nAbsWidth <= kMaxBackgroundSide && nAbsHeight <= kMaxBackgroundSide &&
         nAbsWidth * nAbsHeight <= kMaxBackgroundPixels;
}

CBackgroundFile ReadBackgroundFile(const char *pszPath) {
  CBackgroundFile file = {};
  HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, NULL);
  if (hFile == INVALID_HANDLE_VALUE)
    return file;
  BY_HANDLE_FILE_INFORMATION info = {};
  BYTE abHeader[kFileHeaderBytes + kInfoHeaderSize] = {};
  DWORD dwRead = 0;
  CPictureExtent extent = {};
  // Only a file on a disk: a pipe or a device could keep a reader waiting. A file shorter than
  // its headers say is refused too: the system's loader reads what they promise.
  if (GetFileType(hFile) == FILE_TYPE_DISK && GetFileInformationByHandle(hFile, &info) &&
      ReadFile(hFile, abHeader, sizeof abHeader, &dwRead, NULL) && ReadPictureExtent(abHeader, dwRead, &extent)) {
    const long long nFileSize = static_cast<long long>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    file.m_bLoadable = IsWithinBackgroundBound(extent.m_nWidth, extent.m_nHeight) && extent.m_nEnd <= nFileSize;
    file.m_info = info;
  }
  CloseHandle(hFile);
  return file;
}
