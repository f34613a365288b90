// Records the host passes by pointer. Their byte offsets are the host's: 4-byte pointers and
// handles in the 32-bit module; natively they widen to 8 bytes with natural alignment.
#pragma once

#include <afx.h>

#include <cstddef>

// One chip as the host describes it to InitializeChip and Update; read, never written.
struct HostChipInfo {
  BYTE abHostReserved[72];
  LPSTR pszText;  // the month specification, NUL-terminated, code page 932
  COLORREF crText;
  COLORREF crBack;
  LOGFONT lfFont;
  BYTE abHostReserved2[4];
  BYTE *pSaveData;  // saved-data block: 32-bit length n, then n bytes
};

// The chip's text and bare settings stream, as EditHelper reads and rewrites them.
struct HostEditData {
  DWORD dwReserved;
  DWORD cbText;  // text length without the terminator
  HGLOBAL hText;
  DWORD cbData;  // stream length
  HGLOBAL hData;
};

// The plug-in's identification, filled by DrawExSpecification; the host's record goes on
// after these 72 bytes.
struct PluginSpecInfo {
  DWORD dwSpec1;
  DWORD dwSpec2;
  char szName[52];
  DWORD dwSpec3;
  DWORD dwSpec4;
  DWORD dwSpec5;
};

constexpr bool kHostRecords32Bit = sizeof(void *) == 4;
static_assert(sizeof(void *) == 4 || sizeof(void *) == 8);

static_assert(offsetof(HostChipInfo, pszText) == 72);
static_assert(offsetof(HostChipInfo, crText) == (kHostRecords32Bit ? 76 : 80));
static_assert(offsetof(HostChipInfo, crBack) == (kHostRecords32Bit ? 80 : 84));
static_assert(offsetof(HostChipInfo, lfFont) == (kHostRecords32Bit ? 84 : 88));
static_assert(offsetof(HostChipInfo, pSaveData) == (kHostRecords32Bit ? 148 : 152));
static_assert(sizeof(LOGFONT) == 60);

static_assert(offsetof(HostEditData, cbText) == 4);
static_assert(offsetof(HostEditData, hText) == 8);
static_assert(offsetof(HostEditData, cbData) == (kHostRecords32Bit ? 12 : 16));
static_assert(offsetof(HostEditData, hData) == (kHostRecords32Bit ? 16 : 24));

static_assert(offsetof(PluginSpecInfo, szName) == 8);
static_assert(offsetof(PluginSpecInfo, dwSpec3) == 0x3C);
static_assert(offsetof(PluginSpecInfo, dwSpec4) == 0x40);
static_assert(offsetof(PluginSpecInfo, dwSpec5) == 0x44);
static_assert(sizeof(PluginSpecInfo) == 72);
