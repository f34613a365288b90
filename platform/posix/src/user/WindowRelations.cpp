// The window tree as seen from outside: parents, owners, siblings, enumeration. Children keep
// their creation order, which is the dialog's tab order; top-level windows count from the top of the
// z-order, where activation puts a window (and what it owns).
#include "user/Diagnostics.h"
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// Stands for the desktop: the parent of top-level windows, never a window of the tree.
HWND const kDesktop = reinterpret_cast<HWND>(0x10010);

// Gives the list that hWnd stands in, in the order GetWindow walks it. Children come in creation
// order, but the top-level list is stored bottom first and is turned round here, so stored tops A,
// B, C come back as C, B, A and front() is the topmost. A stale handle gives an empty list.
std::vector<HWND> Siblings(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) return {};
  if (w->parent) return ChildrenOf(w->parent);
  std::vector<HWND> tops = TopLevelWindows();
  return std::vector<HWND>(tops.rbegin(), tops.rend());
}

// Walks depth first, each child before its own children. ChildrenOf hands out a copy, so proc may
// create or destroy windows during the walk. A zero from proc unwinds every level at once.
bool EnumerateDescendants(HWND hWnd, WNDENUMPROC proc, LPARAM lParam) {
  for (HWND child : ChildrenOf(hWnd)) {
    // An earlier call of proc may have destroyed this child after the list was copied.
    if (!IsWindow(child)) continue;
    if (!proc(child, lParam)) return false;
    // If proc destroyed the child itself, ChildrenOf finds no record and the recursion ends with
    // an empty list.
    if (!EnumerateDescendants(child, proc, lParam)) return false;
  }
  return true;
}

}  // namespace

extern "C" {

HWND WINAPI GetDesktopWindow(void) { return kDesktop; }

HWND WINAPI GetParent(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // The owner answers only when there is no parent. An unowned top-level window gives null without
  // touching the last error.
  return w->parent ? w->parent : w->owner;
}

HWND WINAPI SetParent(HWND, HWND) {
  ReportOnce("SetParent is not implemented");
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return nullptr;
}

// Climbs the parent links from hWnd, so a window is not its own child and an owned window is not a
// child of its owner.
BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  while (w && w->parent) {
    if (w->parent == hWndParent) return TRUE;
    w = Lookup(w->parent);
  }
  return FALSE;
}

HWND WINAPI GetAncestor(HWND hWnd, UINT gaFlags) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) return nullptr;
  switch (gaFlags) {
    case GA_PARENT:
      // Unlike GetParent, this ignores the owner and names the desktop for a window without a
      // parent.
      return w->parent ? w->parent : kDesktop;
    case GA_ROOT:
      return TopLevelOf(hWnd);
    case GA_ROOTOWNER: {
      // From the top-level window the climb follows owner links and stops before an owner whose
      // record is gone, so the result is a live window.
      Window *root = Lookup(TopLevelOf(hWnd));
      while (root && root->owner && Lookup(root->owner)) root = Lookup(root->owner);
      return root ? root->hwnd : nullptr;
    }
    default:
      return nullptr;
  }
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (uCmd == GW_CHILD) {
    std::vector<HWND> children = ChildrenOf(hWnd);
    return children.empty() ? nullptr : children.front();
  }
  if (uCmd == GW_OWNER) {
    TreeLock lock(TreeMutex());
    return Lookup(hWnd)->owner;
  }
  // The list is walked from its end, so the topmost enabled, visible window owned directly by hWnd
  // wins. Null means there is none.
  if (uCmd == GW_ENABLEDPOPUP) {
    std::vector<HWND> tops = TopLevelWindows();
    TreeLock lock(TreeMutex());
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
      Window *w = Lookup(*it);
      if (w && w->owner == hWnd && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) return *it;
    }
    return nullptr;
  }
  std::vector<HWND> siblings = Siblings(hWnd);
  if (siblings.empty()) return nullptr;
  // If hWnd is missing from the copy, i ends at size() and both neighbours come out null. With
  // siblings C, B, A and hWnd B, i is 1: next is A and previous is C.
  size_t i = 0;
  while (i < siblings.size() && siblings[i] != hWnd) ++i;
  switch (uCmd) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return i + 1 < siblings.size() ? siblings[i + 1] : nullptr;
    case GW_HWNDPREV:
      return i > 0 && i < siblings.size() ? siblings[i - 1] : nullptr;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HWND WINAPI GetTopWindow(HWND hWnd) {
  if (hWnd && hWnd != kDesktop) return GetWindow(hWnd, GW_CHILD);
  std::vector<HWND> tops = TopLevelWindows();
  // The top of the z-order is the last entry of the stored list.
  return tops.empty() ? nullptr : tops.back();
}

BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  if (!lpEnumFunc) return FALSE;
  // For the desktop only top-level windows are visited, without their descendants.
  if (!hWndParent || hWndParent == kDesktop) return EnumWindows(lpEnumFunc, lParam);
  return EnumerateDescendants(hWndParent, lpEnumFunc, lParam) ? TRUE : FALSE;
}

BOOL WINAPI EnumThreadWindows(DWORD dwThreadId, WNDENUMPROC lpfn, LPARAM lParam) {
  if (!lpfn) return FALSE;
  std::vector<HWND> tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    // The thread id is copied out in a scope of its own, so the lock taken here is released before
    // lpfn runs.
    DWORD threadId = 0;
    {
      TreeLock lock(TreeMutex());
      Window *w = Lookup(*it);
      if (!w) continue;
      threadId = w->threadId;
    }
    if (threadId == dwThreadId && !lpfn(*it, lParam)) return FALSE;
  }
  return TRUE;
}

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  if (!lpEnumFunc) return FALSE;
  std::vector<HWND> tops = TopLevelWindows();
  // Going backwards through the copy visits the topmost window first. IsWindow passes over those
  // that an earlier callback destroyed.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    if (IsWindow(*it) && !lpEnumFunc(*it, lParam)) return FALSE;
  }
  return TRUE;
}

DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The windows belong to this process, so its own id is the answer. The pointer may be null when
  // only the thread is wanted.
  if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
  return w->threadId;
}

}  // extern "C"
