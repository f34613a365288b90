// Module handles over the dynamic loader: LoadLibraryA is dlopen, GetProcAddress dlsym.
#include "ModuleHandles.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The file of a module: the executable's from /proc, a shared object's as it was loaded.
bool ModulePath(HMODULE hModule, std::string &path) {
  const link_map *map = standin::LinkMapOf(hModule);
  if (!map) return false;
  if (map->l_name && map->l_name[0]) {
    path = map->l_name;
    return true;
  }
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return false;
    if (static_cast<size_t>(length) < buffer.size()) {
      path.assign(buffer.data(), static_cast<size_t>(length));
      return true;
    }
    if (buffer.size() > (1u << 20)) return false;
    buffer.resize(buffer.size() * 2);
  }
}

// The system modules whose functions the stand-in itself provides; their names lead to it. Windows
// compares module names without regard to case and adds ".dll" to a name without an extension.
bool IsSystemModuleName(const char *name) {
  std::string lower;
  for (const char *p = name; *p; ++p) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
  if (lower.find('.') == std::string::npos) lower += ".dll";
  for (const char *system : {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll"}) {
    if (lower == system) return true;
  }
  return false;
}

}  // namespace

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  if (!lpModuleName) return standin::MainModule();
  if (IsSystemModuleName(lpModuleName)) {
    HMODULE hStandin = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&IsSystemModuleName), &hStandin);
    return hStandin;
  }
  void *loaderHandle = dlopen(lpModuleName, RTLD_LAZY | RTLD_NOLOAD);
  if (!loaderHandle) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // The module stays loaded by whoever loaded it; this lookup takes no reference of its own.
  dlclose(loaderHandle);
  return standin::RememberModule(loaderHandle);
}

BOOL WINAPI GetModuleHandleExA(DWORD dwFlags, LPCSTR lpModuleName, HMODULE *phModule) {
  if (!phModule) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *phModule = nullptr;
  if (!(dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
    // By name: only the reference count differs from GetModuleHandleA.
    HMODULE hModule = GetModuleHandleA(lpModuleName);
    if (!hModule) return FALSE;
    if (lpModuleName && !(dwFlags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT)) {
      dlopen(lpModuleName, RTLD_LAZY | RTLD_NOLOAD);
    }
    *phModule = hModule;
    return TRUE;
  }
  const link_map *map = standin::LinkMapAt(lpModuleName);
  if (!map) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  const link_map *mainMap = standin::LinkMapOf(nullptr);
  if (map == mainMap) {
    *phModule = standin::MainModule();
    return TRUE;
  }
  void *loaderHandle = dlopen(map->l_name, RTLD_LAZY | RTLD_NOLOAD);
  if (!loaderHandle) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) dlclose(loaderHandle);
  *phModule = standin::RememberModule(loaderHandle);
  return TRUE;
}

// A name that does not fit is cut to nSize - 1 characters and terminated; the result is then
// nSize with ERROR_INSUFFICIENT_BUFFER.
DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  std::string path;
  if (!ModulePath(hModule, path)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (!lpFilename || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() >= nSize) {
    std::memcpy(lpFilename, path.data(), nSize - 1);
    lpFilename[nSize - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
  }
  std::memcpy(lpFilename, path.c_str(), path.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  if (!lpLibFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  void *loaderHandle = dlopen(lpLibFileName, RTLD_NOW | RTLD_LOCAL);
  if (!loaderHandle) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return standin::RememberModule(loaderHandle);
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  const link_map *map = standin::LinkMapOf(hModule);
  if (!map) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!lpProcName || IS_INTRESOURCE(lpProcName)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  void *loaderHandle = hModule ? static_cast<void *>(hModule) : static_cast<void *>(standin::MainModule());
  void *symbol = dlsym(loaderHandle, lpProcName);
  // dlsym also searches the module's dependencies; an export is the module's own.
  if (!symbol || standin::LinkMapAt(symbol) != map) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  std::string path;
  if (!hLibModule || !ModulePath(hLibModule, path)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (hLibModule == standin::MainModule()) return TRUE;
  if (dlclose(hLibModule) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  standin::ForgetModuleIfUnloaded(hLibModule, path.c_str());
  return TRUE;
}

}  // extern "C"
