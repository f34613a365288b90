/* Records the host passes by pointer, for the plug-in and for hosts in C or C++. Their byte
   offsets are the host's: 4-byte pointers and handles in the 32-bit module; natively they widen
   to 8 bytes with natural alignment. */
#pragma once

#include <windows.h>

#include <assert.h>
#include <stddef.h>

/* One chip as the host describes it to InitializeChip and Update; read, never written. */
typedef struct HostChipInfo {
  BYTE abHostReserved[72];
  const char *pszText; /* the month specification, NUL-terminated, code page 932 */
  COLORREF crText;
  COLORREF crBack;
  LOGFONTA lfFont;
  BYTE abHostReserved2[4];
  const BYTE *pSaveData; /* saved-data block: 32-bit length n, then n bytes */
} HostChipInfo;

/* The chip's text and bare settings stream, as EditHelper reads and rewrites them. */
typedef struct HostEditData {
  DWORD dwReserved;
  DWORD cbText; /* text length without the terminator */
  HGLOBAL hText;
  DWORD cbData; /* stream length */
  HGLOBAL hData;
} HostEditData;

/* The plug-in's identification, filled by DrawExSpecification; the host's record goes on after
   these 72 bytes. */
typedef struct PluginSpecInfo {
  DWORD dwSpec1;
  DWORD dwSpec2;
  char szName[52]; /* code page 932 */
  DWORD dwSpec3;
  DWORD dwSpec4;
  DWORD dwSpec5;
} PluginSpecInfo;

#define ORVO_HOST_OFFSET(n32, n64) (sizeof(void *) == 4 ? (n32) : (n64))

static_assert(sizeof(void *) == 4 || sizeof(void *) == 8, "pointers of 4 or 8 bytes");
static_assert(sizeof(LOGFONTA) == 60, "LOGFONT with an 8-bit face name");

static_assert(offsetof(HostChipInfo, pszText) == 72, "pszText");
static_assert(offsetof(HostChipInfo, crText) == ORVO_HOST_OFFSET(76, 80), "crText");
static_assert(offsetof(HostChipInfo, crBack) == ORVO_HOST_OFFSET(80, 84), "crBack");
static_assert(offsetof(HostChipInfo, lfFont) == ORVO_HOST_OFFSET(84, 88), "lfFont");
static_assert(offsetof(HostChipInfo, pSaveData) == ORVO_HOST_OFFSET(148, 152), "pSaveData");

static_assert(offsetof(HostEditData, cbText) == 4, "cbText");
static_assert(offsetof(HostEditData, hText) == 8, "hText");
static_assert(offsetof(HostEditData, cbData) == ORVO_HOST_OFFSET(12, 16), "cbData");
static_assert(offsetof(HostEditData, hData) == ORVO_HOST_OFFSET(16, 24), "hData");

static_assert(offsetof(PluginSpecInfo, szName) == 8, "szName");
static_assert(offsetof(PluginSpecInfo, dwSpec3) == 0x3C, "dwSpec3");
static_assert(offsetof(PluginSpecInfo, dwSpec4) == 0x40, "dwSpec4");
static_assert(offsetof(PluginSpecInfo, dwSpec5) == 0x44, "dwSpec5");
static_assert(sizeof(PluginSpecInfo) == 72, "PluginSpecInfo");

#undef ORVO_HOST_OFFSET
