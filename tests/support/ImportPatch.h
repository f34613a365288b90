/* Redirects one imported function of a loaded module by rewriting its import address table, so
   that a test can hand the code of that module a replacement (a fixed clock, say). Windows only;
   usable from C and C++. */
#ifndef ORVO_IMPORT_PATCH_H
#define ORVO_IMPORT_PATCH_H

#include <windows.h>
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

#endif
