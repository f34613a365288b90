// Device contexts that give themselves back: a memory context the object created is deleted,
// a window's context is released, and a selection puts back the object it replaced.
#pragma once

#include <windows.h>

class CDC {
 public:
  CDC() : m_hDC(NULL) {}
  ~CDC();
  CDC(const CDC &) = delete;
  CDC &operator=(const CDC &) = delete;

  // A memory context compatible with hDC (the screen for null), deleted with this object.
  BOOL CreateCompatibleDC(HDC hDC);
  BOOL DeleteDC();
  // Takes over a context; FALSE for a null one. An object that holds one refuses (and says so
  // once on stderr): the context stays the caller's.
  BOOL Attach(HDC hDC);
  HDC Detach();
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }

  HDC m_hDC;
};

// The context of a window's client area, from GetDC, released when the object goes.
class CClientDC : public CDC {
 public:
  explicit CClientDC(HWND hWnd);
  ~CClientDC();

 protected:
  HWND m_hWnd;
};

// An object selected into a context for the lifetime of this one; the object it replaced goes
// back in at the end. Selecting a null object, or into a null context, selects nothing.
class CSelectedObject {
 public:
  CSelectedObject(HDC hDC, HGDIOBJ hObject);
  ~CSelectedObject();
  CSelectedObject(const CSelectedObject &) = delete;
  CSelectedObject &operator=(const CSelectedObject &) = delete;

  BOOL IsSelected() const { return m_hOldObject != NULL; }

 private:
  HDC m_hDC;
  HGDIOBJ m_hOldObject;
};
