/*
 * Owns one GDI handle and deletes it on destruction or replacement. The create methods of the
 * derived classes pass their new handle to Attach, so a failed creation also drops the old object
 * and returns FALSE.
 */
#include "CGdiObject.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  DeleteObject();
  m_hObject = hObject;
  return hObject != NULL;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  m_hObject = NULL;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == NULL)
    return FALSE;
  // Detach clears the member before the delete, so a later call cannot delete the same handle
  // again.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return m_hObject != NULL ? ::GetObjectA(m_hObject, nCount, lpObject) : 0;
}

BOOL CFont::CreateFontIndirect(const LOGFONT *lpLogFont) { return Attach(::CreateFontIndirectA(lpLogFont)); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CBitmap::CreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight) {
  return Attach(::CreateCompatibleBitmap(hDC, nWidth, nHeight));
}
