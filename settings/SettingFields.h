// Every field of the settings record under the name that readers and writers outside the
// plug-in use (command lines, printed settings): the member name without m_ and its type
// prefix, in lower case with dashes, colours and fonts ending in -colour and -font.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

enum SettingKind {
  settingNumber,  // decimal, within the field's range
  settingFlag,    // 0 or 1
  settingColour,  // #RRGGBB
  settingFont,    // FACE,HEIGHT,WEIGHT[,italic][,underline][,strikeout][,charset=N]
  settingPath,    // the text as it stands
  settingRules,   // the holiday list's lines, joined by ", "
};

// One row of the table; the member pointer of the field's kind is set, the others are null.
struct CSettingField {
  LPCSTR m_pszName;
  SettingKind m_nKind;
  int CCalendarSettings::*m_pnValue;  // numbers and flags
  COLORREF CCalendarSettings::*m_pcrValue;
  LOGFONT CCalendarSettings::*m_plfValue;
  CString CCalendarSettings::*m_pstrValue;
  CWordArray CCalendarSettings::*m_parrValue;
  int m_nMin;  // range of a number
  int m_nMax;
};

// The table, in the record's declaration order.
const CSettingField *GetSettingFields(int &nCount);
// Null for a name that is no field; a colour's name may end in -color too.
const CSettingField *FindSettingField(LPCSTR pszName);

// The field's value in its text form; values out of the field's range are shown as they are.
CString FormatSetting(const CCalendarSettings &settings, const CSettingField &field);
// Sets the field from its text form. A value the field cannot hold leaves the record as it
// was and gives FALSE with strError "NAME: ..." saying what the field takes.
BOOL ParseSetting(CCalendarSettings &settings, const CSettingField &field, LPCSTR pszValue,
                  CString &strError);
// "NAME=VALUE": as ParseSetting, with an unknown name or a missing '=' refused the same way.
BOOL ApplySetting(CCalendarSettings &settings, LPCSTR pszAssignment, CString &strError);
