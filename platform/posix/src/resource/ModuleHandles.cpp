/*
 * Keeps a mutex-guarded set of the dlopen handles given out as HMODULEs and turns a handle or an
 * address into the loader's link_map. MainModule and RememberModule add to the set, LinkMapOf
 * returns null for a handle that is not in it, and ForgetModuleIfUnloaded removes a handle once
 * the loader no longer returns it for its path.
 */
#include "ModuleHandles.h"

#include <dlfcn.h>
#include <link.h>

#include <mutex>
#include <unordered_set>

namespace standin {

namespace {

struct Handles {
  std::mutex lock;
  std::unordered_set<void *> known;
  void *main = nullptr;
};

Handles &handles() {
  static Handles h;
  return h;
}

}  // namespace

HMODULE MainModule() {
  Handles &h = handles();
  std::lock_guard<std::mutex> guard(h.lock);
  if (!h.main) {
    h.main = dlopen(nullptr, RTLD_LAZY);
    if (h.main) h.known.insert(h.main);
  }
  return static_cast<HMODULE>(h.main);
}

HMODULE RememberModule(void *loaderHandle) {
  if (!loaderHandle) return nullptr;
  Handles &h = handles();
  std::lock_guard<std::mutex> guard(h.lock);
  h.known.insert(loaderHandle);
  return static_cast<HMODULE>(loaderHandle);
}

void ForgetModuleIfUnloaded(HMODULE hModule, const char *path) {
  // RTLD_NOLOAD loads nothing, but it adds a reference when the module is present, so a non-null
  // result has to be closed again.
  void *stillLoaded = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
  if (stillLoaded == static_cast<void *>(hModule)) {
    dlclose(stillLoaded);
    return;
  }
  if (stillLoaded) dlclose(stillLoaded);
  Handles &h = handles();
  std::lock_guard<std::mutex> guard(h.lock);
  h.known.erase(hModule);
}

const link_map *LinkMapOf(HMODULE hModule) {
  // MainModule locks the same non-recursive mutex, so it has to run before the guard below is
  // taken.
  void *loaderHandle = hModule ? static_cast<void *>(hModule) : static_cast<void *>(MainModule());
  {
    Handles &h = handles();
    std::lock_guard<std::mutex> guard(h.lock);
    if (!h.known.count(loaderHandle)) return nullptr;
  }
  link_map *map = nullptr;
  if (dlinfo(loaderHandle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
  return map;
}

const link_map *LinkMapAt(const void *address) {
  Dl_info info;
  link_map *map = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void **>(&map), RTLD_DL_LINKMAP)) return nullptr;
  return map;
}

}  // namespace standin
