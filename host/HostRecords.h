// The host's view of the records it hands to the plug-in. Pointers keep their natural width
// and alignment, so the 32-bit build has the plug-in's documented offsets and the native
// 64-bit build the widened ones the native plug-in expects.
#pragma once

#include <windows.h>

#include <cstddef>

struct HostChipInfo {
  BYTE abHostReserved[72];  // the host's own bytes; the plug-in never reads them
  const char *pszText;      // chip text, code page 932
  COLORREF crText;
  COLORREF crBack;
  LOGFONTA lfFont;
  BYTE abHostReserved2[4];
  const BYTE *pSaveData;    // saved-data block: 32-bit length n, then n bytes
};

struct PluginSpecInfo {
  DWORD dwSpec1;
  DWORD dwSpec2;
  char szName[52];  // code page 932
  DWORD dwSpec3;
  DWORD dwSpec4;
  DWORD dwSpec5;
};

static_assert(sizeof(LOGFONTA) == 60);
static_assert(offsetof(HostChipInfo, pszText) == 72);
static_assert(offsetof(HostChipInfo, crText) == (sizeof(void *) == 4 ? 76 : 80));
static_assert(offsetof(HostChipInfo, crBack) == (sizeof(void *) == 4 ? 80 : 84));
static_assert(offsetof(HostChipInfo, lfFont) == (sizeof(void *) == 4 ? 84 : 88));
static_assert(offsetof(HostChipInfo, pSaveData) == (sizeof(void *) == 4 ? 148 : 152));
static_assert(offsetof(PluginSpecInfo, szName) == 8);
static_assert(offsetof(PluginSpecInfo, dwSpec3) == 60);
static_assert(sizeof(PluginSpecInfo) == 72);
