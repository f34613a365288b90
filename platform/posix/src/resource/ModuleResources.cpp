/*
 * Holds the parsed resources of registered module images and looks them up by type, name and
 * language. Registration finds the module from the blob's address, parses the blob and stores one
 * Module per link_map; lookup goes from the HMODULE to the same link_map. An HRSRC is the address
 * of a ResourceEntry in this registry, so it stays valid only until its blob is unregistered. One
 * mutex guards the list.
 */
#include "ModuleResources.h"

#include "ModuleHandles.h"

#include <functional>
#include <list>
#include <mutex>

namespace standin {

namespace {

struct Module {
  const void *blob = nullptr;
  const link_map *map = nullptr;
  std::vector<ResourceEntry> entries;  // never resized once registered: handles point here
};

struct Registry {
  std::mutex lock;
  // A list leaves the other modules in place when one is added or removed, so entry addresses
  // handed out as handles do not move.
  std::list<Module> modules;
};

Registry &registry() {
  static Registry r;
  return r;
}

}  // namespace

const ResourceEntry *FindModuleResource(HMODULE hModule, const ResourceId &type,
                                        const ResourceId &name, WORD language) {
  const link_map *map = LinkMapOf(hModule);
  if (!map) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  // The error only advances, from data to type, name and language not found, so it reports the
  // closest match: once an entry has the right type and name but another language, later entries
  // that match only the type do not change it back.
  DWORD error = ERROR_RESOURCE_DATA_NOT_FOUND;
  for (const Module &module : r.modules) {
    if (module.map != map) continue;
    error = ERROR_RESOURCE_TYPE_NOT_FOUND;
    for (const ResourceEntry &entry : module.entries) {
      if (!ResourceIdMatches(entry.type, type)) continue;
      if (error == ERROR_RESOURCE_TYPE_NOT_FOUND) error = ERROR_RESOURCE_NAME_NOT_FOUND;
      if (!ResourceIdMatches(entry.name, name)) continue;
      error = ERROR_RESOURCE_LANG_NOT_FOUND;
      if (language == MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL) || entry.language == language) {
        return &entry;
      }
    }
  }
  SetLastError(error);
  return nullptr;
}

const ResourceEntry *EntryOfHandle(HRSRC hResInfo) {
  const auto *candidate = reinterpret_cast<const ResourceEntry *>(hResInfo);
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  // std::less orders pointers even when the candidate lies outside the array, where the built-in <
  // guarantees no result.
  std::less<const ResourceEntry *> before;
  for (const Module &module : r.modules) {
    const ResourceEntry *first = module.entries.data();
    const ResourceEntry *last = first + module.entries.size();
    if (!before(candidate, first) && before(candidate, last)) return candidate;
  }
  return nullptr;
}

}  // namespace standin

extern "C" {

BOOL WINAPI StandinRegisterModuleResources(const void *pBlob, SIZE_T cbBlob) {
  const link_map *map = pBlob ? standin::LinkMapAt(pBlob) : nullptr;
  if (!map) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  standin::Module module;
  module.blob = pBlob;
  module.map = map;
  if (!standin::ParseResourceImage(static_cast<const BYTE *>(pBlob), cbBlob, module.entries)) {
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  standin::Registry &r = standin::registry();
  std::lock_guard<std::mutex> guard(r.lock);
  for (const standin::Module &other : r.modules) {
    if (other.map == map) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
  }
  r.modules.push_back(std::move(module));
  return TRUE;
}

VOID WINAPI StandinUnregisterModuleResources(const void *pBlob) {
  standin::Registry &r = standin::registry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.modules.remove_if([pBlob](const standin::Module &module) { return module.blob == pBlob; });
}

}  // extern "C"
