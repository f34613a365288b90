// The host's entry points. C names and the C calling convention; the results are fixed values.
// Each runs through CallFromHost: the plug-in's module state, and no exception for the host.
#include <afx.h>

#include <cstring>
#include <memory>

#include "dialogs/OrvoCalDxlSettingsSheet.h"
#include "plugin/AboutDlg.h"
#include "plugin/CalendarChip.h"
#include "plugin/EditRecord.h"
#include "plugin/ExportBoundary.h"
#include "plugin/Exports.h"
#include "plugin/SaveBlock.h"
#include "res/resource.h"

extern "C" {

ORVO_EXPORT int DrawExSpecification(PluginSpecInfo *pInfo) {
  return CallFromHost(0, [&] {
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
  });
}

// 0 after OK, 1 after Esc, the close box or a box that could not be shown.
ORVO_EXPORT int DrawExAbout(HWND hWndParent) {
  return CallFromHost(1, [&] {
    CAboutDlg dlg(CWnd::FromHandle(hWndParent));
    return dlg.DoModal() == IDOK ? 0 : 1;
  });
}

ORVO_EXPORT int DrawExConfigure() {
  return CallFromHost(0, [] {
    AfxMessageBox(IDS_NO_CONFIGURATION, MB_OK | MB_ICONINFORMATION);
    return 0;
  });
}

// IDOK once the record holds the new blocks; IDCANCEL when it was left as it was (Cancel, no
// record, or new blocks that could not be made), -1 when the sheet could not open.
ORVO_EXPORT int EditHelper(HWND hWndParent, HostEditData *pData) {
  return CallFromHost(static_cast<int>(IDCANCEL), [&] {
    if (pData == NULL)
      return IDCANCEL;
    CString strText;
    CCalendarSettings settings;
    settings.SetDefaults();
    ReadEditRecord(*pData, strText, settings);
    COrvoCalDxlSettingsSheet sheet(CWnd::FromHandle(hWndParent), 0);
    const int nResult = sheet.DoEdit(strText, settings);
    if (nResult != IDOK)
      return nResult;
    return WriteEditRecord(*pData, strText, settings) ? IDOK : IDCANCEL;
  });
}

ORVO_EXPORT int InitializeChip(CCalendarChip **ppChip, HWND hWnd, const HostChipInfo *pInfo) {
  if (ppChip == NULL)
    return 0;
  // A chip that cannot be made whole is not made: the host gets a null chip, which every other
  // entry point ignores.
  *ppChip = NULL;
  return CallFromHost(0, [&] {
    auto pChip = std::make_unique<CCalendarChip>();
    pChip->SetDefaults();
    pChip->Update(hWnd, pInfo);
    *ppChip = pChip.release();
    return 0;
  });
}

ORVO_EXPORT int UnInitializeChip(CCalendarChip *pChip) {
  return CallFromHost(0, [&] {
    delete pChip;
    return 0;
  });
}

ORVO_EXPORT int GetSaveData(CCalendarChip *pChip, int /*nUnused*/, HGLOBAL *phData) {
  // A stream that cannot be made leaves the host's block as it was.
  return CallFromHost(0, [&] { return pChip != NULL ? WriteSaveBlock(*pChip, phData) : 0; });
}

ORVO_EXPORT int CalcDefaultRect(CCalendarChip *pChip, int /*nUnused*/, int *pnSize) {
  return CallFromHost(0, [&] {
    if (pChip != NULL && pnSize != NULL) {
      pnSize[0] = pChip->m_layout.m_sizeDefault.cx;
      pnSize[1] = pChip->m_layout.m_sizeDefault.cy;
    }
    return 0;
  });
}

ORVO_EXPORT int DrawChip(CCalendarChip *pChip, HWND hWnd, HDC hDC) {
  return CallFromHost(0, [&] {
    if (pChip == NULL)
      return 0;
    // After Zoom off the drawing objects are gone: lay out again for this window first.
    if (!pChip->HasGdiObjects())
      pChip->RecalcLayout(hWnd);
    return pChip->Paint(hWnd, hDC);
  });
}

ORVO_EXPORT BOOL Update(CCalendarChip *pChip, HWND hWnd, const HostChipInfo *pInfo) {
  // An update that fails leaves the chip as it was.
  CallFromHost(FALSE, [&] { return pChip != NULL ? pChip->Update(hWnd, pInfo) : TRUE; });
  return TRUE;
}

ORVO_EXPORT void Zoom(CCalendarChip *pChip, HWND hWnd, BOOL bZoom) {
  CallFromHost(0, [&] {
    if (pChip != NULL)
      pChip->Zoom(hWnd, bZoom);
    return 0;
  });
}

ORVO_EXPORT int GetTimerSpan() {
  return CallFromHost(-1, [] { return -1; });
}

// DoDrawExMenu, DoTimer, ExchangeSendString, GetDrawExMenu, GetMemoString, MouseClik and Resize
// are this one entry point under seven names; the caller removes whatever arguments it passed.
// The aliases take its visibility; its own name stays out of the export list.
ORVO_EXPORT int SharedNoOpEntry() {
  return CallFromHost(0, [] { return 0; });
}

}  // extern "C"
