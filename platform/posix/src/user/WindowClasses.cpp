// The class registry. System classes exist from the start and cannot be unregistered; a
// program's class is found by its name (ASCII case ignored) or by the atom RegisterClass gave.
#include "user/WindowClasses.h"

#include <strings.h>

#include <vector>

#include "user/Guard.h"
#include "user/SystemClasses.h"
#include "user/WindowTree.h"

namespace standin::user {

namespace {

// Keeps one list of window classes for the whole process, searched and changed under the tree
// lock. The system classes are put in when the list is first used; RegisterClassA and
// RegisterClassExA both end in Register, which adds the program's own. Entries are shared
// pointers: FindClass hands out a share and a window record keeps one, so the number of owners
// tells UnregisterClassA whether a class is still in use.
struct Registry {
  std::vector<std::shared_ptr<WindowClass>> classes;
  WORD nextAtom = 0xC000;
  Registry();
};

// Fields not set here keep their defaults, so a system class has no instance, icon, cursor or
// brush. UnregisterClassA refuses a class by its system flag.
std::shared_ptr<WindowClass> SystemClass(const char *name, WORD atom, WNDPROC proc, int cbWndExtra) {
  auto c = std::make_shared<WindowClass>();
  c->name = name;
  c->atom = atom;
  c->proc = proc;
  c->cbWndExtra = cbWndExtra;
  c->system = true;
  c->style = CS_DBLCLKS | CS_PARENTDC;
  return c;
}

Registry::Registry() {
  classes.push_back(SystemClass("Button", 0x80, GuardedProc<ButtonMessage>, 0));
  classes.push_back(SystemClass("Edit", 0x81, GuardedProc<EditMessage>, 0));
  classes.push_back(SystemClass("Static", 0x82, GuardedProc<StaticMessage>, 0));
  classes.push_back(SystemClass("ListBox", 0x83, GuardedProc<ListBoxMessage>, 0));
  classes.push_back(SystemClass("ComboBox", 0x85, GuardedProc<ComboBoxMessage>, 0));
  classes.push_back(SystemClass(kDialogClass, kDialogAtom, DefDlgProcA, DLGWINDOWEXTRA));
}

// Built on the first call, so it does not depend on the order in which static objects are
// constructed.
Registry &TheRegistry() {
  static Registry r;
  return r;
}

bool IsAtom(LPCSTR nameOrAtom) { return IS_INTRESOURCE(nameOrAtom); }

WORD AtomOf(LPCSTR nameOrAtom) { return static_cast<WORD>(reinterpret_cast<uintptr_t>(nameOrAtom)); }

// Returns the list's own element and not a copy, because a copy would raise the owner count that
// UnregisterClassA reads. The pointer holds only while the lock is held and the list is unchanged.
std::shared_ptr<WindowClass> *FindEntry(LPCSTR nameOrAtom) {
  if (!nameOrAtom) return nullptr;
  for (auto &c : TheRegistry().classes) {
    // The argument is read as a string only when it is not an atom; a small number used as an
    // address would crash.
    if (IsAtom(nameOrAtom) ? c->atom == AtomOf(nameOrAtom) && c->atom != 0
                           : strcasecmp(c->name.c_str(), nameOrAtom) == 0) {
      return &c;
    }
  }
  return nullptr;
}

WORD Register(const WNDCLASSEXA &info) {
  if (!info.lpszClassName || IsAtom(info.lpszClassName) || !info.lpfnWndProc || info.cbWndExtra < 0 ||
      info.cbClsExtra < 0 || info.cbWndExtra > 40960) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  TreeLock lock(TreeMutex());
  // This check and the push_back below share one lock, so two threads cannot both add a name.
  // System names count as well: "BUTTON" clashes with "Button".
  if (FindEntry(info.lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto c = std::make_shared<WindowClass>();
  // The name is copied, so the caller's buffer is not needed after the call.
  c->name = info.lpszClassName;
  c->style = info.style;
  c->proc = info.lpfnWndProc;
  c->cbWndExtra = info.cbWndExtra;
  c->cbClsExtra = info.cbClsExtra;
  c->instance = info.hInstance;
  c->icon = info.hIcon;
  c->iconSmall = info.hIconSm;
  c->cursor = info.hCursor;
  c->background = info.hbrBackground;
  c->menuName = info.lpszMenuName;
  Registry &r = TheRegistry();
  c->atom = r.nextAtom++;
  r.classes.push_back(c);
  return c->atom;
}

// lpszClassName points into the class's own string and is good only while that class exists.
// cbSize is left as the caller set it.
void Fill(const WindowClass &c, WNDCLASSEXA &info) {
  info.style = c.style;
  info.lpfnWndProc = c.proc;
  info.cbClsExtra = c.cbClsExtra;
  info.cbWndExtra = c.cbWndExtra;
  info.hInstance = c.instance;
  info.hIcon = c.icon;
  info.hCursor = c.cursor;
  info.hbrBackground = c.background;
  info.lpszMenuName = c.menuName;
  info.lpszClassName = c.name.c_str();
  info.hIconSm = c.iconSmall;
}

}  // namespace

// The share is taken under the lock, and while the caller holds it UnregisterClassA will not
// remove the class.
std::shared_ptr<const WindowClass> FindClass(LPCSTR nameOrAtom) {
  TreeLock lock(TreeMutex());
  std::shared_ptr<WindowClass> *entry = FindEntry(nameOrAtom);
  return entry ? *entry : nullptr;
}

void AddSystemClass(const char *name, WNDPROC proc) {
  TreeLock lock(TreeMutex());
  TheRegistry().classes.push_back(SystemClass(name, 0, proc, 0));
}

// Goes by the class the window was created with, so replacing the window's procedure does not
// change the answer.
bool IsSystemClass(HWND hWnd, const char *name) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  return w && w->windowClass && w->windowClass->system && strcasecmp(w->windowClass->name.c_str(), name) == 0;
}

}  // namespace standin::user

using namespace standin::user;

extern "C" {

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA *lpWndClass) {
  if (!lpWndClass || lpWndClass->cbSize != sizeof(WNDCLASSEXA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register(*lpWndClass);
}

ATOM WINAPI RegisterClassA(const WNDCLASSA *lpWndClass) {
  if (!lpWndClass) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Moved into the larger structure so that both calls pass the same checks. The small icon, which
  // WNDCLASSA lacks, stays null.
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  info.style = lpWndClass->style;
  info.lpfnWndProc = lpWndClass->lpfnWndProc;
  info.cbClsExtra = lpWndClass->cbClsExtra;
  info.cbWndExtra = lpWndClass->cbWndExtra;
  info.hInstance = lpWndClass->hInstance;
  info.hIcon = lpWndClass->hIcon;
  info.hCursor = lpWndClass->hCursor;
  info.hbrBackground = lpWndClass->hbrBackground;
  info.lpszMenuName = lpWndClass->lpszMenuName;
  info.lpszClassName = lpWndClass->lpszClassName;
  return Register(info);
}

// The lock is held from the search to the erase, because entry points into the list.
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
  TreeLock lock(TreeMutex());
  std::shared_ptr<WindowClass> *entry = FindEntry(lpClassName);
  if (!entry || (*entry)->system) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // Live windows hold the class through their records.
  if (entry->use_count() > 1) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  auto &classes = TheRegistry().classes;
  // Subtracting the start of the array turns the element's address into its index.
  classes.erase(classes.begin() + (entry - classes.data()));
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR lpszClass, LPWNDCLASSEXA lpwcx) {
  std::shared_ptr<const WindowClass> c = FindClass(lpszClass);
  if (!c || !lpwcx) {
    SetLastError(c ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  Fill(*c, *lpwcx);
  // The result must be nonzero for a class that was found, even one without an atom.
  return c->atom ? c->atom : TRUE;
}

// The class name passed on points into the registry's string, not into the temporary, so it
// outlives this call.
BOOL WINAPI GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass) {
  if (!lpWndClass) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  BOOL found = GetClassInfoExA(hInstance, lpClassName, &info);
  if (!found) return FALSE;
  lpWndClass->style = info.style;
  lpWndClass->lpfnWndProc = info.lpfnWndProc;
  lpWndClass->cbClsExtra = info.cbClsExtra;
  lpWndClass->cbWndExtra = info.cbWndExtra;
  lpWndClass->hInstance = info.hInstance;
  lpWndClass->hIcon = info.hIcon;
  lpWndClass->hCursor = info.hCursor;
  lpWndClass->hbrBackground = info.hbrBackground;
  lpWndClass->lpszMenuName = info.lpszMenuName;
  lpWndClass->lpszClassName = info.lpszClassName;
  return found;
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  if (!w || !lpClassName || nMaxCount <= 0) {
    SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const std::string &name = w->windowClass->name;
  // With nMaxCount 4 the name "Button" is cut to "But" and the result is 3; the terminator is not
  // counted.
  const size_t n = std::min(name.size(), static_cast<size_t>(nMaxCount - 1));
  name.copy(lpClassName, n);
  lpClassName[n] = '\0';
  return static_cast<int>(n);
}

}  // extern "C"
