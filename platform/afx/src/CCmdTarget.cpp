/*
 * Dispatches a command by walking the message maps from the most derived class to its bases and
 * calling the first handler whose ID and code both match.
 */
#include "afx/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP *CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
  static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
  return &messageMap;
}

const AFX_MSGMAP *CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
  for (const AFX_MSGMAP *pMap = GetMessageMap(); pMap; pMap = pMap->pBaseMap) {
    // The null pfn ends the table.
    for (const AFX_MSGMAP_ENTRY *pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry) {
      if (pEntry->nID == nID && pEntry->nCode == nCode) {
        (this->*pEntry->pfn)();
        return TRUE;
      }
    }
  }
  return FALSE;
}
