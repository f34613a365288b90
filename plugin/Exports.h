/* The plug-in's exports as hosts in C or C++ call them and as the module defines them: C names,
   the C calling convention (the caller removes the arguments). The chip handle is opaque to a
   host. The seven names that share one do-nothing entry point, and GetTimerSpan, read no
   arguments, so a host may pass them any. */
#pragma once

#include "plugin/HostRecords.h"

#ifdef __cplusplus
class CCalendarChip;
extern "C" {
#else
typedef struct CCalendarChip CCalendarChip;
#endif

int DrawExSpecification(PluginSpecInfo *pInfo);
/* 0 when the About box closed with OK, 1 otherwise. */
int DrawExAbout(HWND hWndParent);
int DrawExConfigure(void);
/* IDOK (1) once both blocks of the record were replaced; anything else left the record as it
   was. */
int EditHelper(HWND hWndParent, HostEditData *pData);
int InitializeChip(CCalendarChip **ppChip, HWND hWnd, const HostChipInfo *pInfo);
int UnInitializeChip(CCalendarChip *pChip);
int GetSaveData(CCalendarChip *pChip, int nUnused, HGLOBAL *phData);
int CalcDefaultRect(CCalendarChip *pChip, int nUnused, int *pnSize);
int DrawChip(CCalendarChip *pChip, HWND hWnd, HDC hDC);
BOOL Update(CCalendarChip *pChip, HWND hWnd, const HostChipInfo *pInfo);
void Zoom(CCalendarChip *pChip, HWND hWnd, BOOL bZoom);
int GetTimerSpan(void);

int DoDrawExMenu(void);
int DoTimer(void);
int ExchangeSendString(void);
int GetDrawExMenu(void);
int GetMemoString(void);
int MouseClik(void);
int Resize(void);

#ifdef __cplusplus
}
#endif
