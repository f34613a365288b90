// Window classes: the system's own (with the stand-in's procedures) and those a program registers.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

namespace standin::user {

struct WindowClass {
  std::string name;
  WORD atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int cbWndExtra = 0;
  int cbClsExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCSTR menuName = nullptr;
  bool system = false;
};

// The class a CreateWindowEx argument names (a string or an atom), or null.
std::shared_ptr<const WindowClass> FindClass(LPCSTR nameOrAtom);

// Adds a system class of another system library (the common controls), registered when the
// library is loaded. Its procedure must let no exception out.
void AddSystemClass(const char *name, WNDPROC proc);

// Whether hWnd's class is the system class of that name.
bool IsSystemClass(HWND hWnd, const char *name);

inline constexpr const char *kDialogClass = "#32770";
inline constexpr WORD kDialogAtom = 32770;

}  // namespace standin::user
