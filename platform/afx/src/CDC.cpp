#include "afx/CDC.h"

#include "AfxReport.h"

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(HDC hDC) {
  DeleteDC();
  return Attach(::CreateCompatibleDC(hDC));
}

BOOL CDC::DeleteDC() {
  if (m_hDC == NULL)
    return FALSE;
  return ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC hDC) {
  // Whether the held context came from GetDC or CreateCompatibleDC is not known here, so it
  // cannot be given back: the caller detaches or deletes it first.
  if (m_hDC != NULL) {
    AfxReportOnce("CDC::Attach refused: the object already holds a context");
    return FALSE;
  }
  m_hDC = hDC;
  return hDC != NULL;
}

HDC CDC::Detach() {
  HDC hDC = m_hDC;
  m_hDC = NULL;
  return hDC;
}

CClientDC::CClientDC(HWND hWnd) : m_hWnd(hWnd) { Attach(::GetDC(hWnd)); }

CClientDC::~CClientDC() {
  // Detach leaves null behind, so the base destructor does not also call DeleteDC on a context
  // that came from GetDC.
  if (m_hDC != NULL)
    ::ReleaseDC(m_hWnd, Detach());
}

CSelectedObject::CSelectedObject(HDC hDC, HGDIOBJ hObject)
    : m_hDC(hDC), m_hOldObject(hDC != NULL && hObject != NULL ? ::SelectObject(hDC, hObject) : NULL) {}

CSelectedObject::~CSelectedObject() {
  // Must run while the context still exists, so declare the selection after its context.
  if (m_hOldObject != NULL)
    ::SelectObject(m_hDC, m_hOldObject);
}
