/*
 * Keeps the runtime class records in a linked list and answers type and creation queries.
 * AFX_CLASSINIT puts a record at the head, and lookup by name searches that list, while IsKindOf
 * follows the m_pBaseClass links instead.
 */
#include "afx/CObject.h"

#include <cstring>
#include <new>

namespace {

// The head is null before any registration runs, whatever order static objects are constructed in.
const CRuntimeClass *&FirstClass() {
  static const CRuntimeClass *s_pFirst = nullptr;
  return s_pFirst;
}

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr, nullptr};

const CRuntimeClass *CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass *pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass *pNewClass) {
  pNewClass->m_pNextClass = FirstClass();
  FirstClass() = pNewClass;
}

// A class without a creation function gives null, just as an unknown name does.
CObject *CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass *pBaseClass) const {
  for (const CRuntimeClass *pClass = this; pClass; pClass = pClass->m_pBaseClass)
    if (pClass == pBaseClass) return TRUE;
  return FALSE;
}

const CRuntimeClass *CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (!lpszClassName) return nullptr;
  for (const CRuntimeClass *pClass = FirstClass(); pClass; pClass = pClass->m_pNextClass)
    if (std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0) return pClass;
  return nullptr;
}

CObject *CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  const CRuntimeClass *pClass = FromName(lpszClassName);
  return pClass ? pClass->CreateObject() : nullptr;
}
