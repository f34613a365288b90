// What the plug-in learns of a background bitmap file before it loads it: whether the header is
// a bitmap's of a size within the bound, whether the file holds as much as the header says, and
// what identifies the file's content.
#pragma once

#include <afx.h>

// The largest background bitmap loaded, far beyond any chip: a side of 16,384 pixels or 2^24
// pixels in all. A larger file draws as an unreadable one, whatever it holds.
constexpr LONG kMaxBackgroundSide = 16384;
constexpr long long kMaxBackgroundPixels = 1LL << 24;

struct CBackgroundFile {
  BOOL m_bLoadable;  // a whole file whose header is a bitmap's within the bound
  BY_HANDLE_FILE_INFORMATION m_info;

  // The same volume, file index, size and modification time: the same content, as far as a
  // loader can tell.
  bool IsSameFile(const CBackgroundFile &other) const;
};

// Opens the file for reading only, without waiting for anything, and reads its header.
CBackgroundFile ReadBackgroundFile(const char *pszPath);

// Whether a picture of the size is within the bound.
BOOL IsWithinBackgroundBound(long long nWidth, long long nHeight);
