/* Redirects one imported function of loaded modules by rewriting their import address tables,
   so that the code of those modules calls a replacement (a fixed clock, say): tests use it, and
   the host for its reproducible pictures. Windows only; usable from C and C++. */
#ifndef ORVO_IMPORT_PATCH_H
#define ORVO_IMPORT_PATCH_H

#include <windows.h>
#include <tlhelp32.h>
#include <string.h>

/* Makes hModule's import of pszDll!pszName (imported by name; the DLL name in any case) call
   pNew. Returns the address it called before, which restores it when patched back in, or NULL
   when the module imports no such function. */
static inline void *PatchImport(HMODULE hModule, const char *pszDll, const char *pszName,
                                void *pNew) {
  BYTE *pBase = (BYTE *)hModule;
  const IMAGE_DOS_HEADER *pDos = (const IMAGE_DOS_HEADER *)pBase;
  if (!pBase || pDos->e_magic != IMAGE_DOS_SIGNATURE) return NULL;
  const IMAGE_NT_HEADERS *pNt = (const IMAGE_NT_HEADERS *)(pBase + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY *pDir =
      &pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (pDir->VirtualAddress == 0) return NULL;

  for (const IMAGE_IMPORT_DESCRIPTOR *pImport =
           (const IMAGE_IMPORT_DESCRIPTOR *)(pBase + pDir->VirtualAddress);
       pImport->Name != 0; ++pImport) {
    if (lstrcmpiA((const char *)(pBase + pImport->Name), pszDll) != 0) continue;
    /* The name table stays as linked; the address table holds what the loader resolved. */
    DWORD dwNames = pImport->OriginalFirstThunk ? pImport->OriginalFirstThunk : pImport->FirstThunk;
    const IMAGE_THUNK_DATA *pName = (const IMAGE_THUNK_DATA *)(pBase + dwNames);
    IMAGE_THUNK_DATA *pSlot = (IMAGE_THUNK_DATA *)(pBase + pImport->FirstThunk);
    for (; pName->u1.AddressOfData != 0; ++pName, ++pSlot) {
      if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal)) continue;
      const IMAGE_IMPORT_BY_NAME *pByName =
          (const IMAGE_IMPORT_BY_NAME *)(pBase + pName->u1.AddressOfData);
      if (strcmp((const char *)pByName->Name, pszName) != 0) continue;

      DWORD dwProtect = 0;
      if (!VirtualProtect(&pSlot->u1.Function, sizeof pSlot->u1.Function, PAGE_READWRITE,
                          &dwProtect))
        return NULL;
      void *pOld = (void *)pSlot->u1.Function;
      pSlot->u1.Function = (ULONG_PTR)pNew;
      VirtualProtect(&pSlot->u1.Function, sizeof pSlot->u1.Function, dwProtect, &dwProtect);
      FlushInstructionCache(GetCurrentProcess(), NULL, 0);
      return pOld;
    }
  }
  return NULL;
}

/* One module whose import was redirected, and the address it called before. */
typedef struct {
  HMODULE hModule;
  void *pOriginal;
} PATCHED_IMPORT;

static inline BOOL IsSystemModulePath(const char *pszPath) {
  char szWindows[MAX_PATH];
  const UINT nLength = GetWindowsDirectoryA(szWindows, MAX_PATH);
  return nLength > 0 && nLength < MAX_PATH && _strnicmp(pszPath, szWindows, nLength) == 0;
}

/* PatchImport, noting the module and the address it called before in *pNote; returns 1 when
   it patched, else 0. */
static inline int PatchImportNoted(HMODULE hModule, const char *pszDll, const char *pszName,
                                   void *pNew, PATCHED_IMPORT *pNote) {
  void *pOriginal = PatchImport(hModule, pszDll, pszName, pNew);
  if (!pOriginal) return 0;
  pNote->hModule = hModule;
  pNote->pOriginal = pOriginal;
  return 1;
}

/* PatchImport in every module loaded now that is not the system's (not under the Windows
   directory): the program and the DLLs that came with it; only the program when the modules
   cannot be listed. Notes up to nMax patched modules in aPatched and returns how many it noted;
   those are the ones to patch back. */
static inline int PatchOwnModulesImport(const char *pszDll, const char *pszName, void *pNew,
                                        PATCHED_IMPORT *aPatched, int nMax) {
  if (nMax <= 0) return 0;
  HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  if (hSnapshot == INVALID_HANDLE_VALUE)
    return PatchImportNoted(GetModuleHandleA(NULL), pszDll, pszName, pNew, aPatched);
  int nPatched = 0;
  MODULEENTRY32 entry;
  memset(&entry, 0, sizeof entry);
  entry.dwSize = sizeof entry;
  for (BOOL bMore = Module32First(hSnapshot, &entry); bMore && nPatched < nMax;
       bMore = Module32Next(hSnapshot, &entry)) {
    if (!IsSystemModulePath(entry.szExePath))
      nPatched += PatchImportNoted(entry.hModule, pszDll, pszName, pNew, &aPatched[nPatched]);
  }
  CloseHandle(hSnapshot);
  return nPatched;
}

#endif
