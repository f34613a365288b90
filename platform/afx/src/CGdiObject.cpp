/*
 * Owns one GDI handle and deletes it with the wrapper. The Create functions of the font, brush,
 * pen and bitmap classes hand their new handle to Replace, which deletes the old one first because
 * Attach refuses while one is held.
 */
#include "afx/CGdiObject.h"

#include "AfxReport.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (m_hObject != NULL) {
    AfxReportOnce("CGdiObject::Attach refused: the object already holds a drawing object");
    return FALSE;
  }
  m_hObject = hObject;
  return hObject != NULL;
}

BOOL CGdiObject::Replace(HGDIOBJ hObject) {
  DeleteObject();
  return Attach(hObject);
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  m_hObject = NULL;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == NULL)
    return FALSE;
  // Detach clears the member first, so a second call finds NULL and returns FALSE.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return m_hObject != NULL ? ::GetObjectA(m_hObject, nCount, lpObject) : 0;
}

BOOL CFont::CreateFontIndirect(const LOGFONT *lpLogFont) { return Replace(::CreateFontIndirectA(lpLogFont)); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Replace(::CreateSolidBrush(crColor)); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Replace(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CBitmap::CreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight) {
  return Replace(::CreateCompatibleBitmap(hDC, nWidth, nHeight));
}
