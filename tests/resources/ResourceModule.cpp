/*
 * Resolves the resource module once per process and copies single resources out of it by type and
 * number.
 */
#include "ResourceModule.h"

HMODULE ResourceModule() {
  // ORVO_RESOURCE_MODULE is empty when the executable itself carries the resources.
  static const HMODULE s_hModule =
      ORVO_RESOURCE_MODULE[0] ? LoadLibraryA(ORVO_RESOURCE_MODULE) : GetModuleHandleA(nullptr);
  return s_hModule;
}

std::string ResourceBytes(LPCSTR lpType, UINT nId) {
  HMODULE hModule = ResourceModule();
  HRSRC hResInfo = FindResourceA(hModule, MAKEINTRESOURCE(nId), lpType);
  if (!hResInfo) return std::string();
  const auto *pData = static_cast<const char *>(LockResource(LoadResource(hModule, hResInfo)));
  if (!pData) return std::string();
  // The explicit length keeps zero bytes inside the resource; binary records such as version data
  // contain them.
  return std::string(pData, SizeofResource(hModule, hResInfo));
}
