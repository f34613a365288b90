/*
 * Keeps the hooks of all threads in one list guarded by a lock and calls the WH_CBT ones.
 * CallCbtHooks starts only the newest hook of the calling thread; older ones run only if each
 * procedure passes the call on through CallNextHookEx. Hooks are copied out of the list, so their
 * procedures run with the lock released.
 */
#include "user/Hooks.h"

#include <mutex>
#include <vector>

#include "user/Diagnostics.h"

namespace standin::user {

namespace {

struct Hook {
  HHOOK handle;
  int kind;
  HOOKPROC proc;
  DWORD threadId;
};

struct Hooks {
  std::mutex lock;
  std::vector<Hook> hooks;  // oldest first
  // Grows by 4 for each hook and never goes back, so the handle of a removed hook is not given out
  // again.
  uintptr_t nextHandle = 0x70000;
};

Hooks &TheHooks() {
  static Hooks h;
  return h;
}

// The hook after hhk in calling order (newer ones are called first), of the same kind and thread.
bool NextHook(HHOOK hhk, int kind, DWORD threadId, bool fromNewest, Hook &next) {
  // With A, B, C installed in that order and hhk = C, the first loop stops at i = 3, the decrement
  // makes it 2, and the search begins at B.
  Hooks &h = TheHooks();
  std::lock_guard<std::mutex> guard(h.lock);
  size_t i = h.hooks.size();
  if (!fromNewest) {
    while (i > 0 && h.hooks[i - 1].handle != hhk) --i;
    if (i == 0) return false;
    --i;
  }
  while (i > 0) {
    const Hook &candidate = h.hooks[--i];
    if (candidate.kind == kind && candidate.threadId == threadId) {
      next = candidate;
      return true;
    }
  }
  return false;
}

bool FindHook(HHOOK hhk, Hook &hook) {
  Hooks &h = TheHooks();
  std::lock_guard<std::mutex> guard(h.lock);
  for (const Hook &candidate : h.hooks) {
    if (candidate.handle == hhk) {
      hook = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace

LRESULT CallCbtHooks(int nCode, WPARAM wParam, LPARAM lParam) {
  Hook first;
  // No hook means 0, which lets the action go on.
  if (!NextHook(nullptr, WH_CBT, GetCurrentThreadId(), true, first)) return 0;
  return first.proc(nCode, wParam, lParam);
}

}  // namespace standin::user

using namespace standin::user;

extern "C" {

HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId) {
  if (!lpfn) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (idHook != WH_CBT) {
    ReportOnce("hooks of kind %d are never called", idHook);
  }
  Hooks &h = TheHooks();
  std::lock_guard<std::mutex> guard(h.lock);
  // Thread id 0 stands for the calling thread here, not for all threads.
  Hook hook{reinterpret_cast<HHOOK>(h.nextHandle), idHook, lpfn, dwThreadId ? dwThreadId : GetCurrentThreadId()};
  h.nextHandle += 4;
  h.hooks.push_back(hook);
  return hook.handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
  Hooks &h = TheHooks();
  std::lock_guard<std::mutex> guard(h.lock);
  for (auto it = h.hooks.begin(); it != h.hooks.end(); ++it) {
    if (it->handle == hhk) {
      h.hooks.erase(it);
      return TRUE;
    }
  }
  SetLastError(ERROR_INVALID_HOOK_HANDLE);
  return FALSE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
  Hook current;
  // A hook that has removed itself is no longer found, so the chain ends with 0.
  if (!FindHook(hhk, current)) return 0;
  Hook next;
  if (!NextHook(hhk, current.kind, current.threadId, false, next)) return 0;
  return next.proc(nCode, wParam, lParam);
}

}  // extern "C"
