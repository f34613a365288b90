/* A host in plain C, as the real one is: it loads OrvoCalDxl.dxl, finds the exports by name and
   by ordinal and drives them with records built byte by byte at their 32-bit offsets, calling
   every export with the C calling convention and checking that the callee leaves the arguments
   on the stack for the caller to remove.
   Usage: abi_host PATH-OF-OrvoCalDxl.dxl */
#include <windows.h>

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "win32util/FixedToday.h"
#include "plugin/Exports.h"

_Static_assert(sizeof(void *) == 4, "the module and its records are 32-bit");

static int g_nFailures;

#define CHECK(cond, ...) Check((cond) != 0, __LINE__, __VA_ARGS__)

static void Check(int bOk, int nLine, const char *pszFormat, ...) {
  if (bOk) return;
  ++g_nFailures;
  va_list args;
  va_start(args, pszFormat);
  printf("AbiHost.c:%d: ", nLine);
  vprintf(pszFormat, args);
  printf("\n");
  va_end(args);
}

static HMODULE g_hModule;

/* ---- Calling ------------------------------------------------------------------------------ */

/* Pushes nArgs arguments right to left, calls pfn and takes the stack back itself, as a caller
   of a C function does. *pcbPopped receives the bytes that the callee removed: 0 for a C
   function, 4 per argument for a stdcall one. */
static uint32_t CallCdecl(FARPROC pfn, const uint32_t *pArgs, uint32_t nArgs, int32_t *pcbPopped) {
  uint32_t nResult, espBefore, espAfter, nLeft = nArgs;
  __asm__ volatile(
      "movl %%esp, %%esi\n\t"
      "1:\n\t"
      "testl %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "pushl -4(%%edx,%%ecx,4)\n\t"
      "decl %%ecx\n\t"
      "jmp 1b\n\t"
      "2:\n\t"
      "call *%%eax\n\t"
      "movl %%esp, %%edi\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(nResult), "=S"(espBefore), "=D"(espAfter), "+c"(nLeft), "+d"(pArgs)
      : "0"(pfn)
      : "memory", "cc");
  /* Right after the call the arguments still lie below the saved stack pointer. */
  *pcbPopped = (int32_t)(espAfter - espBefore) + (int32_t)(4 * nArgs);
  return nResult;
}

static uint32_t CallExportArgs(const char *pszName, const uint32_t *pArgs, uint32_t nArgs) {
  FARPROC pfn = GetProcAddress(g_hModule, pszName);
  CHECK(pfn != NULL, "%s is not exported", pszName);
  if (pfn == NULL) return 0xBADBADBA;
  int32_t cbPopped = 0;
  uint32_t nResult = CallCdecl(pfn, pArgs, nArgs, &cbPopped);
  CHECK(cbPopped == 0, "%s with %u arguments removed %d bytes of them itself", pszName,
        (unsigned)nArgs, (int)cbPopped);
  return nResult;
}

#define ARGS(...) (const uint32_t[]){__VA_ARGS__}, sizeof((const uint32_t[]){__VA_ARGS__}) / 4
#define CALL(name, ...) CallExportArgs(name, ARGS(__VA_ARGS__))
#define CALL0(name) CallExportArgs(name, NULL, 0)
#define PTR(p) ((uint32_t)(uintptr_t)(p))
/* An argument the export must not read. */
#define JUNK 0xDEADBEEFu

/* ---- Records ------------------------------------------------------------------------------ */

static uint32_t ReadU32(const BYTE *p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static void WriteU32(BYTE *p, uint32_t n) {
  p[0] = (BYTE)n;
  p[1] = (BYTE)(n >> 8);
  p[2] = (BYTE)(n >> 16);
  p[3] = (BYTE)(n >> 24);
}

/* HostChipInfo: the module reads only these fields; the rest is the host's. */
enum {
  kChipInfoSize = 152,
  kChipText = 72,
  kChipCrText = 76,
  kChipCrBack = 80,
  kChipFont = 84,
  kChipSaveData = 148,
};

/* The header hosts compile against lays the records out where this host writes their bytes. */
_Static_assert(sizeof(HostChipInfo) == kChipInfoSize, "HostChipInfo size");
_Static_assert(offsetof(HostChipInfo, pszText) == kChipText, "pszText");
_Static_assert(offsetof(HostChipInfo, crText) == kChipCrText, "crText");
_Static_assert(offsetof(HostChipInfo, crBack) == kChipCrBack, "crBack");
_Static_assert(offsetof(HostChipInfo, lfFont) == kChipFont, "lfFont");
_Static_assert(offsetof(HostChipInfo, pSaveData) == kChipSaveData, "pSaveData");

static const COLORREF kCrText = RGB(0x10, 0x20, 0x30);
static const COLORREF kCrBack = RGB(0xF0, 0xE8, 0xD0);

static void BuildChipInfo(BYTE *pInfo, const char *pszText, const BYTE *pSaveData) {
  memset(pInfo, 0xA5, kChipInfoSize);
  LOGFONTA lf;
  memset(&lf, 0, sizeof lf);
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  strcpy(lf.lfFaceName, "ＭＳ ゴシック");
  WriteU32(pInfo + kChipText, PTR(pszText));
  WriteU32(pInfo + kChipCrText, kCrText);
  WriteU32(pInfo + kChipCrBack, kCrBack);
  memcpy(pInfo + kChipFont, &lf, sizeof lf);
  WriteU32(pInfo + kChipSaveData, PTR(pSaveData));
}

/* A saved-data block: 32-bit length, then the stream. The caller frees it. */
typedef struct {
  BYTE *pBlock;
  uint32_t cbStream;
} SaveBlock;

/* GetSaveData into a fresh host handle; checks the framing and copies the block out. */
static SaveBlock SaveChip(uint32_t chip) {
  SaveBlock block = {NULL, 0};
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 16);
  CHECK(CALL("GetSaveData", chip, JUNK, PTR(&hData)) == 1, "GetSaveData does not return 1");
  CHECK(hData != NULL, "GetSaveData lost the host's handle");
  if (hData == NULL) return block;
  const BYTE *pData = (const BYTE *)GlobalLock(hData);
  const SIZE_T cbBlock = GlobalSize(hData);
  CHECK(pData != NULL && cbBlock >= 8, "saved-data block of %lu bytes", (unsigned long)cbBlock);
  if (pData != NULL && cbBlock >= 8) {
    block.cbStream = ReadU32(pData);
    CHECK(cbBlock >= block.cbStream + 8, "block of %lu bytes for a stream of %u and 4 spare",
          (unsigned long)cbBlock, block.cbStream);
    /* The stream opens with its mark 0xBAD0 and the version 0x0130. */
    CHECK(block.cbStream >= 4 && memcmp(pData + 4, "\xD0\xBA\x30\x01", 4) == 0,
          "the block does not hold a settings stream");
    if (cbBlock >= block.cbStream + 4) {
      block.pBlock = (BYTE *)malloc(block.cbStream + 4);
      memcpy(block.pBlock, pData, block.cbStream + 4);
    }
  }
  GlobalUnlock(hData);
  GlobalFree(hData);
  return block;
}

static int SameBlock(SaveBlock a, SaveBlock b) {
  return a.pBlock && b.pBlock && a.cbStream == b.cbStream &&
         memcmp(a.pBlock, b.pBlock, a.cbStream + 4) == 0;
}

/* ---- Painting surface --------------------------------------------------------------------- */

enum { kChipWidth = 260, kChipHeight = 210 };
static const uint32_t kUnpainted = 0x00FF00FF;

/* A 32-bit top-down DIB section of the chip window's size, selected into a memory DC. */
typedef struct {
  HDC hdc;
  HBITMAP hbm;
  HGDIOBJ hOld;
  uint32_t *pBits;
} Surface;

static Surface CreateSurface(void) {
  Surface s;
  BITMAPINFO bmi;
  memset(&bmi, 0, sizeof bmi);
  bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
  bmi.bmiHeader.biWidth = kChipWidth;
  bmi.bmiHeader.biHeight = -kChipHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void *pBits = NULL;
  s.hdc = CreateCompatibleDC(NULL);
  s.hbm = CreateDIBSection(s.hdc, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  s.hOld = SelectObject(s.hdc, s.hbm);
  s.pBits = (uint32_t *)pBits;
  return s;
}

static void DestroySurface(Surface *s) {
  SelectObject(s->hdc, s->hOld);
  DeleteObject(s->hbm);
  DeleteDC(s->hdc);
}

/* DrawChip into the surface; returns a copy of the pixels, which the caller frees. */
static uint32_t *DrawChipPixels(uint32_t chip, HWND hwnd, Surface *s) {
  const size_t nPixels = (size_t)kChipWidth * kChipHeight;
  for (size_t i = 0; i < nPixels; ++i) s->pBits[i] = kUnpainted;
  CHECK(CALL("DrawChip", chip, PTR(hwnd), PTR(s->hdc)) == 0, "DrawChip does not return 0");
  GdiFlush();
  uint32_t *pCopy = (uint32_t *)malloc(nPixels * sizeof *pCopy);
  memcpy(pCopy, s->pBits, nPixels * sizeof *pCopy);
  return pCopy;
}

static int SamePixels(const uint32_t *a, const uint32_t *b) {
  return memcmp(a, b, (size_t)kChipWidth * kChipHeight * sizeof *a) == 0;
}

/* ---- Tests -------------------------------------------------------------------------------- */

static const struct {
  const char *pszName;
  WORD wOrdinal;
} g_aExports[] = {
    {"CalcDefaultRect", 1}, {"DoDrawExMenu", 2},        {"DoTimer", 3},
    {"DrawChip", 4},        {"DrawExAbout", 5},         {"DrawExConfigure", 6},
    {"DrawExSpecification", 7}, {"EditHelper", 8},   {"ExchangeSendString", 9},
    {"GetDrawExMenu", 10},  {"GetMemoString", 11},      {"GetSaveData", 12},
    {"GetTimerSpan", 13},   {"InitializeChip", 14},     {"MouseClik", 15},
    {"Resize", 16},         {"UnInitializeChip", 17},   {"Update", 18},
    {"Zoom", 19},
};

static const char *const g_apszShared[] = {
    "DoDrawExMenu", "DoTimer", "ExchangeSendString", "GetDrawExMenu",
    "GetMemoString", "MouseClik", "Resize",
};

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static void TestExportsByNameAndOrdinal(void) {
  for (size_t i = 0; i < COUNT(g_aExports); ++i) {
    FARPROC pfnByName = GetProcAddress(g_hModule, g_aExports[i].pszName);
    FARPROC pfnByOrdinal = GetProcAddress(g_hModule, MAKEINTRESOURCEA(g_aExports[i].wOrdinal));
    CHECK(pfnByName != NULL, "%s not found by name", g_aExports[i].pszName);
    CHECK(pfnByName == pfnByOrdinal, "%s is not ordinal %u", g_aExports[i].pszName,
          g_aExports[i].wOrdinal);
  }
  FARPROC pfnShared = GetProcAddress(g_hModule, g_apszShared[0]);
  for (size_t i = 1; i < COUNT(g_apszShared); ++i)
    CHECK(GetProcAddress(g_hModule, g_apszShared[i]) == pfnShared,
          "%s is not the shared entry point", g_apszShared[i]);
  CHECK(GetProcAddress(g_hModule, "GetTimerSpan") != pfnShared,
        "GetTimerSpan lies on the shared entry point");
}

static void TestSpecification(void) {
  BYTE abRecord[128];
  memset(abRecord, 0xCC, sizeof abRecord);
  CHECK(CALL("DrawExSpecification", PTR(abRecord)) == 0, "DrawExSpecification does not return 0");
  CHECK(ReadU32(abRecord + 0) == 256, "dwSpec1 %u", ReadU32(abRecord + 0));
  CHECK(ReadU32(abRecord + 4) == 256, "dwSpec2 %u", ReadU32(abRecord + 4));
  /* "Orvo カレンダー" in code page 932, spelled out so that the check does not depend on how
     this file is compiled. */
  static const char szName[] = "Orvo \x83\x4A\x83\x8C\x83\x93\x83\x5F\x81\x5B";
  CHECK(memcmp(abRecord + 8, szName, sizeof szName) == 0, "name \"%.52s\"", abRecord + 8);
  CHECK(ReadU32(abRecord + 60) == 129, "dwSpec3 %u", ReadU32(abRecord + 60));
  CHECK(ReadU32(abRecord + 64) == 2, "dwSpec4 %u", ReadU32(abRecord + 64));
  CHECK(ReadU32(abRecord + 68) == 56, "dwSpec5 %u", ReadU32(abRecord + 68));
  for (size_t i = 72; i < sizeof abRecord; ++i)
    CHECK(abRecord[i] == 0xCC, "DrawExSpecification wrote byte %u of the host's record",
          (unsigned)i);
}

/* Whatever the host passes: no arguments, a few, many, pointers that lead nowhere. */
static void TestFixedResults(void) {
  CHECK(CALL0("GetTimerSpan") == (uint32_t)-1, "GetTimerSpan() is not -1");
  CHECK(CALL("GetTimerSpan", JUNK) == (uint32_t)-1, "GetTimerSpan(junk) is not -1");
  CHECK(CALL("GetTimerSpan", 1, 2, 3, JUNK) == (uint32_t)-1, "GetTimerSpan(4 args) is not -1");
  for (size_t i = 0; i < COUNT(g_apszShared); ++i) {
    const char *pszName = g_apszShared[i];
    CHECK(CALL0(pszName) == 0, "%s() is not 0", pszName);
    CHECK(CALL(pszName, JUNK, 0) == 0, "%s(2 args) is not 0", pszName);
    CHECK(CALL(pszName, 0, JUNK, 7, JUNK, 0xFFFFFFFFu, 3) == 0, "%s(6 args) is not 0", pszName);
  }
}

static void TestChipLifecycle(HWND hwnd) {
  BYTE abInfo[kChipInfoSize];
  BYTE abEmpty[4] = {0, 0, 0, 0};
  BuildChipInfo(abInfo, "2003/06", NULL);

  uint32_t chip = JUNK;
  CHECK(CALL("InitializeChip", PTR(&chip), PTR(hwnd), PTR(abInfo)) == 0,
        "InitializeChip does not return 0");
  CHECK(chip != JUNK && chip != 0, "InitializeChip stored no chip handle");

  int32_t anSize[3] = {-7, -7, -7};
  CHECK(CALL("CalcDefaultRect", chip, JUNK, PTR(anSize)) == 0, "CalcDefaultRect does not return 0");
  CHECK(anSize[0] > 0 && anSize[1] > 0, "default size %d x %d", anSize[0], anSize[1]);
  CHECK(anSize[2] == -7, "CalcDefaultRect wrote past the two ints");

  Surface surface = CreateSurface();
  uint32_t *pFirst = DrawChipPixels(chip, hwnd, &surface);
  size_t nUnpainted = 0, nBack = 0;
  const uint32_t nBackPixel = (uint32_t)GetRValue(kCrBack) << 16 |
                              (uint32_t)GetGValue(kCrBack) << 8 | GetBValue(kCrBack);
  for (size_t i = 0; i < (size_t)kChipWidth * kChipHeight; ++i) {
    nUnpainted += (pFirst[i] & 0xFFFFFF) == kUnpainted;
    nBack += (pFirst[i] & 0xFFFFFF) == nBackPixel;
  }
  CHECK(nUnpainted == 0, "DrawChip left %u pixels of the window unpainted", (unsigned)nUnpainted);
  CHECK(nBack > (size_t)kChipWidth * kChipHeight / 2, "only %u pixels in the chip's back colour",
        (unsigned)nBack);
  CHECK(nBack < (size_t)kChipWidth * kChipHeight, "DrawChip painted nothing but the background");

  /* The same month as "this month" on the fixed 15 June 2003: the very same picture. */
  {
    BYTE abThisMonth[kChipInfoSize];
    BuildChipInfo(abThisMonth, "0", NULL);
    uint32_t chipThisMonth = 0;
    CALL("InitializeChip", PTR(&chipThisMonth), PTR(hwnd), PTR(abThisMonth));
    uint32_t *pThisMonth = DrawChipPixels(chipThisMonth, hwnd, &surface);
    CHECK(SamePixels(pFirst, pThisMonth), "\"0\" on 2003-06-15 does not paint June 2003");
    free(pThisMonth);
    CALL("UnInitializeChip", chipThisMonth);
  }

  /* Zoom off releases the drawing objects, on lays out again; the picture stays. */
  CALL("Zoom", chip, PTR(hwnd), FALSE);
  uint32_t *pAfterOff = DrawChipPixels(chip, hwnd, &surface);
  CHECK(SamePixels(pFirst, pAfterOff), "DrawChip after Zoom off paints another picture");
  CALL("Zoom", chip, PTR(hwnd), TRUE);
  uint32_t *pAfterOn = DrawChipPixels(chip, hwnd, &surface);
  CHECK(SamePixels(pFirst, pAfterOn), "DrawChip after Zoom on paints another picture");
  free(pAfterOn);
  free(pAfterOff);

  /* A block that GetSaveData wrote, with a wider column spacing (stream offset 4), read back by
     Update: the layout widens, and the next save holds the changed stream. */
  SaveBlock saved = SaveChip(chip);
  if (saved.pBlock) {
    SaveBlock wider = {(BYTE *)malloc(saved.cbStream + 4), saved.cbStream};
    memcpy(wider.pBlock, saved.pBlock, saved.cbStream + 4);
    WriteU32(wider.pBlock + 4 + 4, ReadU32(saved.pBlock + 4 + 4) + 10);
    BuildChipInfo(abInfo, "2003/06", wider.pBlock);
    CHECK(CALL("Update", chip, PTR(hwnd), PTR(abInfo)) == 1, "Update does not return 1");
    int32_t anWider[2] = {0, 0};
    CALL("CalcDefaultRect", chip, 0, PTR(anWider));
    CHECK(anWider[0] > anSize[0] && anWider[1] == anSize[1],
          "a wider column spacing gives %d x %d after %d x %d", anWider[0], anWider[1], anSize[0],
          anSize[1]);
    SaveBlock resaved = SaveChip(chip);
    CHECK(SameBlock(resaved, wider), "GetSaveData after Update does not give the block back");

    /* An empty block and no block leave the settings as they are. */
    BuildChipInfo(abInfo, "2003/06", abEmpty);
    CHECK(CALL("Update", chip, PTR(hwnd), PTR(abInfo)) == 1, "Update (empty) does not return 1");
    BuildChipInfo(abInfo, "2003/06", NULL);
    CHECK(CALL("Update", chip, PTR(hwnd), PTR(abInfo)) == 1, "Update (none) does not return 1");
    SaveBlock kept = SaveChip(chip);
    CHECK(SameBlock(kept, wider), "Update without saved data changed the settings");

    /* A new chip created on the block is the same chip. */
    BuildChipInfo(abInfo, "2003/06", wider.pBlock);
    uint32_t twin = 0;
    CALL("InitializeChip", PTR(&twin), PTR(hwnd), PTR(abInfo));
    int32_t anTwin[2] = {0, 0};
    CALL("CalcDefaultRect", twin, 0, PTR(anTwin));
    CHECK(anTwin[0] == anWider[0] && anTwin[1] == anWider[1], "twin chip sized %d x %d",
          anTwin[0], anTwin[1]);
    SaveBlock twinSaved = SaveChip(twin);
    CHECK(SameBlock(twinSaved, wider), "a chip made from the block saves another block");
    CHECK(CALL("UnInitializeChip", twin) == 0, "UnInitializeChip does not return 0");

    free(twinSaved.pBlock);
    free(kept.pBlock);
    free(resaved.pBlock);
    free(wider.pBlock);
    free(saved.pBlock);
  }

  free(pFirst);
  DestroySurface(&surface);
  CHECK(CALL("UnInitializeChip", chip) == 0, "UnInitializeChip does not return 0");
  CHECK(CALL("UnInitializeChip", 0) == 0, "UnInitializeChip(NULL) does not return 0");
}

int main(int argc, char **argv) {
  if (argc != 2) {
    printf("usage: abi_host PATH-OF-OrvoCalDxl.dxl\n");
    return 2;
  }
  g_hModule = LoadLibraryA(argv[1]);
  if (g_hModule == NULL) {
    printf("cannot load %s (error %lu)\n", argv[1], (unsigned long)GetLastError());
    return 1;
  }
  HWND hwnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kChipWidth, kChipHeight, NULL,
                              NULL, GetModuleHandleA(NULL), NULL);
  CHECK(hwnd != NULL, "no chip window (is there a display?)");

  TestExportsByNameAndOrdinal();
  TestSpecification();
  TestFixedResults();
  /* The module reads today's date from kernel32 through its import table: 15 June 2003. */
  CHECK(FixToday(2003, 6, 15), "no module of the program imports GetLocalTime from kernel32");
  if (hwnd != NULL) TestChipLifecycle(hwnd);

  DestroyWindow(hwnd);
  ReleaseFixedToday();
  CHECK(FreeLibrary(g_hModule), "FreeLibrary failed");
  printf("%s: %d failure(s)\n", g_nFailures ? "FAILED" : "PASSED", g_nFailures);
  return g_nFailures ? 1 : 0;
}
