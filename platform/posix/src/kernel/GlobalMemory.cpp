// Global memory handles: every handle is looked up in a registry, so a stale or foreign
// handle is refused instead of being dereferenced, and counted as a handle fault.
#include <windows.h>
#include <standin/standin.h>

#include "kernel/HandleFaults.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// Movable handles are numbers from here on, never reused, so a freed one is told from a foreign one.
constexpr uintptr_t kFirstHandle = 0x10000;
constexpr uintptr_t kHandleStep = 8;

struct Block {
  unsigned char *data = nullptr;
  SIZE_T size = 0;
  UINT flags = 0;
  int locks = 0;
};

struct Registry {
  std::mutex lock;
  std::unordered_map<HGLOBAL, Block> blocks;
  int failAfter = 0;      // 0: disarmed; n: the n-th allocation from now fails
  int failLockAfter = 0;  // the same for locks of movable blocks
  uintptr_t nextHandle = kFirstHandle;
};

Registry &registry() {
  static Registry r;
  return r;
}

// Must be called with the registry locked.
bool injectedFailure(int &failAfter) {
  if (failAfter <= 0) return false;
  return --failAfter == 0;
}

// Must be called with the registry locked; an unknown handle sets the error, is reported as
// the fault of the function named and gives null.
Block *findBlock(Registry &r, HGLOBAL h, const char *pszFunction) {
  auto it = r.blocks.find(h);
  if (it == r.blocks.end()) {
    const auto n = reinterpret_cast<uintptr_t>(h);
    const bool freed = n >= kFirstHandle && n < r.nextHandle && (n - kFirstHandle) % kHandleStep == 0;
    standin::ReportHandleFault("%s of %s global handle %p", pszFunction, freed ? "a freed" : "an unknown", h);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return &it->second;
}

unsigned char *allocBytes(SIZE_T size, bool zero) {
  // One extra byte so that a zero-sized block still has a distinct address.
  void *p = zero ? std::calloc(size + 1, 1) : std::malloc(size + 1);
  return static_cast<unsigned char *>(p);
}

}  // namespace

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  if (injectedFailure(r.failAfter)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  unsigned char *data = allocBytes(dwBytes, (uFlags & GMEM_ZEROINIT) != 0);
  if (!data) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HGLOBAL h;
  if (uFlags & GMEM_MOVEABLE) {
    h = reinterpret_cast<HGLOBAL>(r.nextHandle);
    r.nextHandle += kHandleStep;
  } else {
    h = data;  // a fixed block's handle is its address, as on the real platform
  }
  r.blocks[h] = Block{data, dwBytes, uFlags, 0};
  return h;
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  Block *b = findBlock(r, hMem, "GlobalReAlloc");
  if (!b) return nullptr;
  if (injectedFailure(r.failAfter)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  const bool fixed = !(b->flags & GMEM_MOVEABLE);
  if (fixed && dwBytes <= b->size) {
    b->size = dwBytes;  // a fixed block shrinks in place
    return hMem;
  }
  if (fixed && !(uFlags & GMEM_MOVEABLE)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);  // it may grow only by moving, and may not move
    return nullptr;
  }
  unsigned char *data = allocBytes(dwBytes, (uFlags & GMEM_ZEROINIT) != 0);
  if (!data) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::memcpy(data, b->data, b->size < dwBytes ? b->size : dwBytes);
  std::free(b->data);
  b->data = data;
  b->size = dwBytes;
  if (!fixed) return hMem;
  // A fixed block's handle is its address, so a moved one comes back under a new handle.
  Block moved = *b;
  r.blocks.erase(hMem);
  r.blocks[data] = moved;
  return data;
}

LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  Block *b = findBlock(r, hMem, "GlobalLock");
  if (!b) return nullptr;
  if (!(b->flags & GMEM_MOVEABLE)) return b->data;
  if (b->size == 0 || injectedFailure(r.failLockAfter)) {
    SetLastError(ERROR_DISCARDED);
    return nullptr;  // a discarded block
  }
  ++b->locks;
  return b->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  Block *b = findBlock(r, hMem, "GlobalUnlock");
  if (!b) return FALSE;
  if (b->locks > 0) --b->locks;
  if (b->locks == 0) SetLastError(ERROR_SUCCESS);
  return b->locks > 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  if (!hMem) return nullptr;
  Block *b = findBlock(r, hMem, "GlobalFree");
  if (!b) return hMem;
  std::free(b->data);
  r.blocks.erase(hMem);
  return nullptr;
}

SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  Block *b = findBlock(r, hMem, "GlobalSize");
  return b ? b->size : 0;
}

void WINAPI StandinFailGlobalAllocAfter(int n) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.failAfter = n > 0 ? n : 0;
}

void WINAPI StandinFailGlobalLockAfter(int n) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.failLockAfter = n > 0 ? n : 0;
}

int WINAPI StandinLiveGlobalBlocks(void) {
  Registry &r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  return static_cast<int>(r.blocks.size());
}

}  // extern "C"
