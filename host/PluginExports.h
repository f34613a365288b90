// Signatures of the plug-in's exports as the host calls them (C calling convention).
#pragma once

#include "HostRecords.h"

using InitializeChipProc = int (*)(void **ppChip, HWND hwnd, HostChipInfo *pInfo);
using UnInitializeChipProc = int (*)(void *pChip);
using GetSaveDataProc = int (*)(void *pChip, int nUnused, HGLOBAL *phData);
using CalcDefaultRectProc = int (*)(void *pChip, int nUnused, int anSize[2]);
using DrawChipProc = int (*)(void *pChip, HWND hwnd, HDC hdc);
using UpdateProc = int (*)(void *pChip, HWND hwnd, HostChipInfo *pInfo);
using ZoomProc = void (*)(void *pChip, HWND hwnd, BOOL bZoom);
using DrawExSpecificationProc = int (*)(PluginSpecInfo *pInfo);

struct PluginExports {
  InitializeChipProc InitializeChip = nullptr;
  UnInitializeChipProc UnInitializeChip = nullptr;
  GetSaveDataProc GetSaveData = nullptr;
  CalcDefaultRectProc CalcDefaultRect = nullptr;
  DrawChipProc DrawChip = nullptr;
  UpdateProc Update = nullptr;
  ZoomProc Zoom = nullptr;
  DrawExSpecificationProc DrawExSpecification = nullptr;
};
