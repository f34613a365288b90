// Drawing objects that delete themselves: a font, a brush, a pen or a bitmap owned by the
// object, deleted when it goes or when the object creates another.
#pragma once

#include <windows.h>

class CGdiObject {
 public:
  CGdiObject() : m_hObject(NULL) {}
  ~CGdiObject();
  CGdiObject(const CGdiObject &) = delete;
  CGdiObject &operator=(const CGdiObject &) = delete;

  // Takes over a handle; FALSE for a null handle. An object that holds one refuses (and says
  // so once on stderr): the handle stays the caller's.
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  // Deletes the object held, if any; FALSE when there was none or it could not go.
  BOOL DeleteObject();
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  int GetObject(int nCount, LPVOID lpObject) const;

  HGDIOBJ m_hObject;

 protected:
  // What the Create functions do: deletes the object held, then takes over the new one.
  BOOL Replace(HGDIOBJ hObject);
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT *lpLogFont);
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CBrush : public CGdiObject {
 public:
  BOOL CreateSolidBrush(COLORREF crColor);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CPen : public CGdiObject {
 public:
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight);
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
