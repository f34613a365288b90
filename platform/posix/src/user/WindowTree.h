// The window manager's records: every window with its class, styles, text, place in the tree
// and procedure. Handles are never reused, so a destroyed window's handle stays invalid.
// Records are read and changed under TreeLock; window procedures are called without it.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gdi/PixelBuffer.h"

namespace standin::user {

struct WindowClass;

struct Window {
  HWND hwnd = nullptr;
  std::shared_ptr<const WindowClass> windowClass;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  HWND parent = nullptr;  // child windows only
  HWND owner = nullptr;   // top-level windows only
  LONG_PTR id = 0;
  HINSTANCE instance = nullptr;
  RECT rect{};  // in the parent's client coordinates, or on the screen for top-level windows
  WNDPROC proc = nullptr;
  LONG_PTR userData = 0;
  std::vector<BYTE> extra;
  std::vector<HWND> children;  // in creation order, which is the tab order
  std::map<std::string, HANDLE> props;
  HFONT font = nullptr;
  std::shared_ptr<gdi::PixelBuffer> surface;
  DWORD threadId = 0;
  bool destroying = false;
};

std::recursive_mutex &TreeMutex();
using TreeLock = std::lock_guard<std::recursive_mutex>;

// The record of a live window, or null; only under TreeLock.
Window *Lookup(HWND hWnd);

// True for a handle of a window that existed and has been destroyed since.
bool WasDestroyed(HWND hWnd);

// Adds a record and hands out its new handle; only under TreeLock.
HWND Insert(std::unique_ptr<Window> window);

// Stores of per-window data outside the record register here; they forget a window when its
// record is dropped (under TreeLock).
void AddWindowForgetter(std::function<void(HWND)> forget);

// Drops the record of a window whose destruction is complete.
void Erase(HWND hWnd);

// Puts a top-level window above the others (and its owned windows above it).
void BringToTop(HWND hWnd);

// Top-level windows from the bottom of the z-order to its top.
std::vector<HWND> TopLevelWindows();

// Children of hWnd (null: the top-level windows), a copy to walk while procedures run.
std::vector<HWND> ChildrenOf(HWND hWnd);

// The surface of a live window's client area (null for an empty one); false for a stale handle.
bool GetWindowSurface(HWND hWnd, std::shared_ptr<gdi::PixelBuffer> &surface);

// The window's procedure, or null for a stale handle.
WNDPROC ProcedureOf(HWND hWnd);

DWORD StyleOf(HWND hWnd);

// Nearest ancestor-or-self that is not a child window.
HWND TopLevelOf(HWND hWnd);

}  // namespace standin::user
