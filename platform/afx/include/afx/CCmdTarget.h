// Command handlers found by control id and notification code through per-class tables:
//   DECLARE_MESSAGE_MAP() in the class, and in its source
//   BEGIN_MESSAGE_MAP(CMyPage, CPropertyPage)
//     ON_BN_CLICKED(IDC_ADD, OnAdd)
//   END_MESSAGE_MAP()
// A class's table is searched before its base's.
#pragma once

#include "afx/CObject.h"

class CCmdTarget;
typedef void (CCmdTarget::*AFX_PMSG)();

struct AFX_MSGMAP_ENTRY {
  UINT nCode;  // notification code; the end of a table has nID 0 and pfn null
  UINT nID;
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP *pBaseMap;
  const AFX_MSGMAP_ENTRY *lpEntries;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Calls the handler for (nID, nCode); FALSE when no table names one.
  BOOL OnCmdMsg(UINT nID, UINT nCode);

 protected:
  virtual const AFX_MSGMAP *GetMessageMap() const;
  static const AFX_MSGMAP *GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                    \
 protected:                                      \
  static const AFX_MSGMAP *GetThisMessageMap();  \
  const AFX_MSGMAP *GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
  const AFX_MSGMAP *theClass::GetMessageMap() const { return GetThisMessageMap(); }       \
  const AFX_MSGMAP *theClass::GetThisMessageMap() {                                       \
    using ThisClass [[maybe_unused]] = theClass;                                                         \
    typedef baseClass TheBaseClass;                                                       \
    static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                 \
  {0, 0, nullptr}                                                                         \
  }                                                                                       \
  ;                                                                                       \
  static const AFX_MSGMAP messageMap = {TheBaseClass::GetThisMessageMap(), &entries[0]};  \
  return &messageMap;                                                                     \
  }

#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  {static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
