#include "render/BackgroundFile.h"

namespace {

constexpr DWORD kHeaderBytes = 26;  // file header, info header size, width and height
constexpr DWORD kCoreHeaderSize = 12;

DWORD ReadDword(const BYTE *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<DWORD>(p[3]) << 24;
}

WORD ReadWord(const BYTE *p) {
  return static_cast<WORD>(p[0] | p[1] << 8);
}

// The picture's size from a bitmap file's first bytes, or FALSE when they are no bitmap's.
BOOL ReadPictureSize(const BYTE *pHeader, long long *pnWidth, long long *pnHeight) {
  if (pHeader[0] != 'B' || pHeader[1] != 'M')
    return FALSE;
  if (ReadDword(pHeader + 14) == kCoreHeaderSize) {
    *pnWidth = ReadWord(pHeader + 18);
    *pnHeight = ReadWord(pHeader + 20);
  } else {
    *pnWidth = static_cast<LONG>(ReadDword(pHeader + 18));
    *pnHeight = static_cast<LONG>(ReadDword(pHeader + 22));
  }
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
  BYTE abHeader[kHeaderBytes] = {};
  DWORD dwRead = 0;
  long long nWidth = 0, nHeight = 0;
  // Only a file on a disk: a pipe or a device could keep a reader waiting.
  if (GetFileType(hFile) == FILE_TYPE_DISK && GetFileInformationByHandle(hFile, &info) &&
      ReadFile(hFile, abHeader, kHeaderBytes, &dwRead, NULL) && dwRead == kHeaderBytes &&
      ReadPictureSize(abHeader, &nWidth, &nHeight)) {
    file.m_bLoadable = IsWithinBackgroundBound(nWidth, nHeight);
    file.m_info = info;
  }
  CloseHandle(hFile);
  return file;
}
