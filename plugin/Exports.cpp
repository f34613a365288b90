// The host's entry points. C names and the C calling convention; the results are fixed values.
// Each makes the plug-in's module the one resources load from, and gives the caller's back.
#include <afx.h>

#include <cstring>
#include <new>

#include "plugin/CalendarChip.h"
#include "plugin/Exports.h"
#include "plugin/SaveBlock.h"

extern "C" {

ORVO_EXPORT int DrawExSpecification(PluginSpecInfo *pInfo) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  static const char szName[] = "Orvo カレンダー";
  static_assert(sizeof(szName) <= sizeof(pInfo->szName));
  if (pInfo == NULL)
    return 0;
  pInfo->dwSpec1 = 0x100;
  pInfo->dwSpec2 = 0x100;
  std::memset(pInfo->szName, 0, sizeof(pInfo->szName));
  std::memcpy(pInfo->szName, szName, sizeof(szName));
  pInfo->dwSpec3 = 0x81;
  pInfo->dwSpec4 = 2;
  pInfo->dwSpec5 = 0x38;
  return 0;
}

ORVO_EXPORT int InitializeChip(CCalendarChip **ppChip, HWND hWnd, const HostChipInfo *pInfo) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (ppChip == NULL)
    return 0;
  // Without memory the host gets a null chip, which every other entry point ignores.
  CCalendarChip *pChip = new (std::nothrow) CCalendarChip;
  *ppChip = pChip;
  if (pChip != NULL) {
    pChip->SetDefaults();
    pChip->Update(hWnd, pInfo);
  }
  return 0;
}

ORVO_EXPORT int UnInitializeChip(CCalendarChip *pChip) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  delete pChip;
  return 0;
}

ORVO_EXPORT int GetSaveData(CCalendarChip *pChip, int /*nUnused*/, HGLOBAL *phData) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (pChip == NULL)
    return 0;
  return WriteSaveBlock(*pChip, phData);
}

ORVO_EXPORT int CalcDefaultRect(CCalendarChip *pChip, int /*nUnused*/, int *pnSize) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (pChip != NULL && pnSize != NULL) {
    pnSize[0] = pChip->m_layout.m_sizeDefault.cx;
    pnSize[1] = pChip->m_layout.m_sizeDefault.cy;
  }
  return 0;
}

ORVO_EXPORT int DrawChip(CCalendarChip *pChip, HWND hWnd, HDC hDC) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (pChip == NULL)
    return 0;
  // After Zoom off the drawing objects are gone: lay out again for this window first.
  if (!pChip->HasGdiObjects())
    pChip->RecalcLayout(hWnd);
  return pChip->Paint(hWnd, hDC);
}

ORVO_EXPORT BOOL Update(CCalendarChip *pChip, HWND hWnd, const HostChipInfo *pInfo) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (pChip != NULL)
    pChip->Update(hWnd, pInfo);
  return TRUE;
}

ORVO_EXPORT void Zoom(CCalendarChip *pChip, HWND hWnd, BOOL bZoom) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (pChip != NULL)
    pChip->Zoom(hWnd, bZoom);
}

ORVO_EXPORT int GetTimerSpan() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return -1;
}

// DoDrawExMenu, DoTimer, ExchangeSendString, GetDrawExMenu, GetMemoString, MouseClik and Resize
// are this one entry point under seven names; the caller removes whatever arguments it passed.
// The aliases take its visibility; its own name stays out of the export list.
ORVO_EXPORT int SharedNoOpEntry() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return 0;
}

}  // extern "C"
