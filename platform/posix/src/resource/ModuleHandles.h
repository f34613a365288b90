// Module handles: each is a handle of the dynamic loader that the stand-in handed out, so a
// stale or foreign handle is refused instead of being passed to the loader.
#pragma once

#include <windows.h>

struct link_map;

namespace standin {

// The executable's handle.
HMODULE MainModule();

// Records a loader handle (from dlopen) as a module handle and returns it.
HMODULE RememberModule(void *loaderHandle);

// Forgets a handle once its module is no longer loaded.
void ForgetModuleIfUnloaded(HMODULE hModule, const char *path);

// The loader's record of a module handle handed out (null: the executable), or null for any
// other handle.
const link_map *LinkMapOf(HMODULE hModule);

// The loader's record of the module whose image holds address, or null.
const link_map *LinkMapAt(const void *address);

}  // namespace standin
