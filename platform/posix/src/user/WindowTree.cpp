/*
 * Keeps window records in one process-wide tree: a map from handle to record, plus ordered lists,
 * with children in their parent's record and the others in the z-order list. Insert and Erase keep
 * map and lists in step. The queries lock the recursive mutex themselves, while Lookup and Insert
 * rely on the caller's lock, and a pointer from Lookup is good only while that lock is held.
 */
#include "user/WindowTree.h"

#include <algorithm>
#include <unordered_map>

namespace standin::user {

namespace {

constexpr uintptr_t kFirstHandle = 0x20000;
constexpr uintptr_t kHandleStep = 4;

struct Tree {
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::vector<std::function<void(HWND)>> forgetters;
  std::vector<HWND> topLevel;
  uintptr_t nextHandle = kFirstHandle;
};

Tree &TheTree() {
  static Tree t;
  return t;
}

void RemoveFrom(std::vector<HWND> &list, HWND hWnd) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == hWnd) {
      list.erase(it);
      return;
    }
  }
}

}  // namespace

// Recursive, because a holder may call functions here that lock again, as WasDestroyed or a
// forgetter run by Erase can.
std::recursive_mutex &TreeMutex() {
  static std::recursive_mutex m;
  return m;
}

Window *Lookup(HWND hWnd) {
  Tree &t = TheTree();
  auto it = t.windows.find(hWnd);
  return it == t.windows.end() ? nullptr : it->second.get();
}

bool WasDestroyed(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Tree &t = TheTree();
  const auto n = reinterpret_cast<uintptr_t>(hWnd);
  // After two Inserts nextHandle is 0x20008: 0x20004 counts once its record is gone, 0x20002 fails
  // the step test, and 0x20008 was not handed out yet.
  return n >= kFirstHandle && n < t.nextHandle && (n - kFirstHandle) % kHandleStep == 0 && !Lookup(hWnd);
}

HWND Insert(std::unique_ptr<Window> window) {
  Tree &t = TheTree();
  HWND hWnd = reinterpret_cast<HWND>(t.nextHandle);
  t.nextHandle += kHandleStep;
  window->hwnd = hWnd;
  if (window->parent) {
    if (Window *parent = Lookup(window->parent)) parent->children.push_back(hWnd);
  } else {
    t.topLevel.push_back(hWnd);
  }
  t.windows.emplace(hWnd, std::move(window));
  return hWnd;
}

void AddWindowForgetter(std::function<void(HWND)> forget) {
  TreeLock lock(TreeMutex());
  TheTree().forgetters.push_back(std::move(forget));
}

void Erase(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Tree &t = TheTree();
  // Forgetters run first, while Lookup still finds the record, and they run for an unknown handle
  // too.
  for (const auto &forget : t.forgetters) forget(hWnd);
  auto it = t.windows.find(hWnd);
  if (it == t.windows.end()) return;
  if (Window *parent = it->second->parent ? Lookup(it->second->parent) : nullptr) {
    RemoveFrom(parent->children, hWnd);
  } else {
    RemoveFrom(t.topLevel, hWnd);
  }
  t.windows.erase(it);
}

void BringToTop(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Tree &t = TheTree();
  Window *w = Lookup(hWnd);
  if (!w || w->parent) return;
  // With A, B, C from bottom to top and B owned by A, raising A gives C, A, B.
  std::vector<HWND> moved{hWnd};
  // Owned windows stay above their owner, in their order.
  for (HWND top : t.topLevel) {
    Window *other = Lookup(top);
    // Follows the whole owner chain, so a window owned by an owned window moves too; a stale owner
    // ends the walk.
    for (HWND owner = other ? other->owner : nullptr; owner; owner = Lookup(owner) ? Lookup(owner)->owner : nullptr) {
      if (owner == hWnd) {
        moved.push_back(top);
        break;
      }
    }
  }
  std::erase_if(t.topLevel, [&](HWND h) { return std::find(moved.begin(), moved.end(), h) != moved.end(); });
  t.topLevel.insert(t.topLevel.end(), moved.begin(), moved.end());
}

std::vector<HWND> TopLevelWindows() {
  TreeLock lock(TreeMutex());
  return TheTree().topLevel;
}

std::vector<HWND> ChildrenOf(HWND hWnd) {
  TreeLock lock(TreeMutex());
  if (!hWnd) return TheTree().topLevel;
  Window *w = Lookup(hWnd);
  return w ? w->children : std::vector<HWND>();
}

bool GetWindowSurface(HWND hWnd, std::shared_ptr<gdi::PixelBuffer> &surface) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w) return false;
  const LONG width = w->rect.right - w->rect.left;
  const LONG height = w->rect.bottom - w->rect.top;
  // The surface is made when first drawn on, so dialogs that nobody paints cost no pixels.
  if (!w->surface && width > 0 && height > 0) {
    w->surface = gdi::PixelBuffer::Create(width, height, false);
  }
  // The caller shares ownership, so the pixels outlive an Erase of the window.
  surface = w->surface;
  return true;
}

WNDPROC ProcedureOf(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  return w ? w->proc : nullptr;
}

DWORD StyleOf(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  return w ? w->style : 0;
}

HWND TopLevelOf(HWND hWnd) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  // Stops at the first window without WS_CHILD, or at the last live one when a parent's record is
  // gone.
  while (w && (w->style & WS_CHILD) && w->parent) {
    Window *parent = Lookup(w->parent);
    if (!parent) break;
    w = parent;
  }
  return w ? w->hwnd : nullptr;
}

}  // namespace standin::user
