/*
 * Edits a scratch copy of one chip's text and settings. DoEdit reads the host record into locals,
 * hands each page its share, runs the dialog, and after OK gathers the shares and rewrites the
 * record. The record is untouched until that last call, so Cancel has nothing to undo.
 */
#include "dialogs/OrvoCalDxlSettingsSheet.h"

#include "dialogs/EditRecord.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(COrvoCalDxlSettingsSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(COrvoCalDxlSettingsSheet, CPropertySheet)
END_MESSAGE_MAP()

COrvoCalDxlSettingsSheet::COrvoCalDxlSettingsSheet(CWnd *pParentWnd, UINT iSelectPage)
    : CPropertySheet(IDS_SETTINGS_CAPTION, pParentWnd, iSelectPage) {
  // DoEdit gathers the pages only after DoModal returns, so there is nothing an Apply button could
  // do while the sheet is open.
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~static_cast<DWORD>(PSH_WIZARD);
  AddPage(&m_pageGeneral);
  AddPage(&m_pageDisp);
  AddPage(&m_pageYM);
  AddPage(&m_pageWeek);
  AddPage(&m_pageDay);
  AddPage(&m_pageHoliday);
}

COrvoCalDxlSettingsSheet::~COrvoCalDxlSettingsSheet() = default;

int COrvoCalDxlSettingsSheet::DoEdit(HostEditData *pData) {
  if (pData == NULL) return IDCANCEL;
  CString strText;
  CCalendarSettings settings;
  settings.SetDefaults();
  ReadEditRecord(*pData, strText, settings);

  m_pageGeneral.LoadFromSettings(strText, settings);
  m_pageDisp.LoadFromSettings(settings);
  m_pageYM.LoadFromSettings(settings);
  m_pageWeek.LoadFromSettings(settings);
  m_pageDay.LoadFromSettings(settings);
  m_pageHoliday.LoadFromSettings(settings);

  const int nResult = static_cast<int>(DoModal());
  if (nResult != IDOK) return nResult;

  // The settings read above are reused, so a value a page declines to store keeps what was loaded.
  // A page never opened hands back its loaded members.
  m_pageGeneral.StoreToSettings(strText, settings);
  m_pageDisp.StoreToSettings(settings);
  m_pageYM.StoreToSettings(settings);
  m_pageWeek.StoreToSettings(settings);
  m_pageDay.StoreToSettings(settings);
  m_pageHoliday.StoreToSettings(settings);
  return WriteEditRecord(*pData, strText, settings) ? IDOK : IDCANCEL;
}
