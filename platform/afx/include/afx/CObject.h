// Run-time class information: every class that declares it knows its own name and its base,
// and a class declared creatable can be made by name through its default constructor.
#pragma once

#include <windows.h>

#include <new>

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  CObject *(*m_pfnCreateObject)();  // null for a class that cannot be created by name
  const CRuntimeClass *m_pBaseClass;
  const CRuntimeClass *m_pNextClass;  // registry of all classes, newest first

  CObject *CreateObject() const;  // null when the class cannot be created or memory runs out
  BOOL IsDerivedFrom(const CRuntimeClass *pBaseClass) const;

  static const CRuntimeClass *FromName(LPCSTR lpszClassName);
  static CObject *CreateObject(LPCSTR lpszClassName);
};

// Puts a class into the registry that FromName searches; one static object per class.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass *pNewClass);
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass *GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass *pClass) const;

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                      \
 public:                                                 \
  static CRuntimeClass class##class_name;                \
  const CRuntimeClass *GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject *CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                              \
  CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                 pfnNew, RUNTIME_CLASS(base_class_name), nullptr};   \
  static const AFX_CLASSINIT s_init##class_name(&class_name::class##class_name);                     \
  const CRuntimeClass *class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                          \
  CObject *class_name::CreateObject() { return new (std::nothrow) class_name; } \
  AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)
