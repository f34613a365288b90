// The module's entry points as a host declares them: C names, the C calling convention.
#pragma once

#include <afx.h>

#include "plugin/HostRecords.h"

extern "C" {
int DrawExSpecification(PluginSpecInfo *pInfo);
int InitializeChip(void **ppChip, HWND hWnd, HostChipInfo *pInfo);
// UnInitializeChip through Resize have C linkage, so their symbol names carry no parameter types
// and the linker cannot check these lists against the definitions. Changing a parameter here
// compiles and links whether or not the module agrees, so compare both sides by hand.
int UnInitializeChip(void *pChip);
int GetSaveData(void *pChip, int nUnused, HGLOBAL *phData);
int CalcDefaultRect(void *pChip, int nUnused, int *pnSize);
int DrawChip(void *pChip, HWND hWnd, HDC hDC);
BOOL Update(void *pChip, HWND hWnd, HostChipInfo *pInfo);
void Zoom(void *pChip, HWND hWnd, BOOL bZoom);
int GetTimerSpan(int nAny);
int DoDrawExMenu(int, int, int);
int DoTimer(int);
int ExchangeSendString(void *, void *);
int GetDrawExMenu(void *, int);
int GetMemoString(void *, void *, int);
int MouseClik(void *, int, int, int);
int Resize(void *, HWND, int, int);
}
