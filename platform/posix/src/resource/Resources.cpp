// Resource lookup in the images that modules registered. A loaded resource is its bytes in the
// image, so LoadResource and LockResource hand out pointers into it.
#include "ModuleResources.h"

extern "C" {

HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage) {
  standin::ResourceId type;
  standin::ResourceId name;
  if (!lpType || !lpName || !standin::ResourceIdFromArgument(lpType, type) ||
      !standin::ResourceIdFromArgument(lpName, name)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const standin::ResourceEntry *entry =
      standin::FindModuleResource(hModule, type, name, wLanguage);
  return reinterpret_cast<HRSRC>(const_cast<standin::ResourceEntry *>(entry));
}

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
  return FindResourceExA(hModule, lpType, lpName, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC hResInfo) {
  const standin::ResourceEntry *entry = standin::EntryOfHandle(hResInfo);
  if (!entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return const_cast<BYTE *>(entry->data);
}

LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

DWORD WINAPI SizeofResource(HMODULE, HRSRC hResInfo) {
  const standin::ResourceEntry *entry = standin::EntryOfHandle(hResInfo);
  if (!entry) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return entry->size;
}

// Loaded resources live as long as their module; there is nothing to free.
BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }

}  // extern "C"
