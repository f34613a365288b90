/*
 * Reads and writes settings as text through one constant table that ties each name to a member
 * pointer, a kind and a range. ApplySetting splits an assignment, looks up the row with
 * FindSettingField and hands the value to ParseSetting, which lets ParseValue pick the parser for
 * the kind. FormatSetting goes the other way with the same switch. A new kind therefore needs a
 * case in DescribeKind, ParseValue and FormatSetting, while a new field of an existing kind needs
 * just a row.
 */
#include "settings/SettingFields.h"

#include <cstring>

#include "settings/SettingLimits.h"
#include "settings/SettingStyles.h"
#include "settings/SettingValueText.h"

namespace {

typedef CCalendarSettings S;

// A pointer to a member of the base class converts implicitly to one of the derived class, so base
// fields and later ones share this table.
constexpr CSettingField NumberField(LPCSTR pszName, int S::*pn, int nMin, int nMax) {
  return {pszName, settingNumber, pn, nullptr, nullptr, nullptr, nullptr, nMin, nMax};
}
// BOOL is an int, so a flag uses the number pointer, and its range of 0 to 1 lets ParseValue treat
// it as a number.
constexpr CSettingField FlagField(LPCSTR pszName, int S::*pn) {
  return {pszName, settingFlag, pn, nullptr, nullptr, nullptr, nullptr, 0, 1};
}
// The range is left at 0 because ParseValue does not read it for colours; the same goes for fonts,
// paths and rules.
constexpr CSettingField ColourField(LPCSTR pszName, COLORREF S::*pcr) {
  return {pszName, settingColour, nullptr, pcr, nullptr, nullptr, nullptr, 0, 0};
}
constexpr CSettingField FontField(LPCSTR pszName, LOGFONT S::*plf) {
  return {pszName, settingFont, nullptr, nullptr, plf, nullptr, nullptr, 0, 0};
}

// The ranges are the sheet's: the spacings, the shadow depth and the path's length are the bounds
// its pages validate (SettingLimits.h), and a style, the week start or the rest day takes what its
// list offers (SettingStyles.h). They differ on purpose in two places: a font's height and weight
// are bounded here alone, since the sheet takes fonts from the font dialog, and a path with a
// control character, which the page's edit takes, is refused here so that a printed setting
// stays on its line.
const CSettingField g_aSettingFields[] = {
    NumberField("col-spacing", &S::m_nColSpacing, 0, kMaxSpacing),
    NumberField("row-spacing", &S::m_nRowSpacing, 0, kMaxSpacing),
    FlagField("same-font-as-date", &S::m_bSameFontAsDate),
    NumberField("shadow-depth", &S::m_nShadowDepth, 0, kMaxShadowDepth),
    NumberField("year-style", &S::m_nYearStyle, kYearNone, kYearStyleCount - 1),
    NumberField("month-style", &S::m_nMonthStyle, kMonthNone, kMonthStyleCount - 1),
    NumberField("title-align", &S::m_nTitleAlign, kTitleLeft, kTitleAlignCount - 1),
    FontField("title-font", &S::m_lfTitle),
    ColourField("title-colour", &S::m_crTitle),
    NumberField("weekday-style", &S::m_nWeekdayStyle, kWeekdayNone, kWeekdayStyleCount - 1),
    FontField("weekday-font", &S::m_lfWeekday),
    ColourField("saturday-colour", &S::m_crSaturday),
    ColourField("sunday-colour", &S::m_crSunday),
    NumberField("today-style", &S::m_nTodayStyle, kTodayPlain, kTodayStyleCount - 1),
    FlagField("six-weeks", &S::m_bSixWeeks),
    ColourField("today-colour", &S::m_crToday),
    FlagField("swap-year-month", &S::m_bSwapYearMonth),
    ColourField("shadow-colour", &S::m_crShadow),
    NumberField("background", &S::m_nBackground, kBackgroundChipColour, kBackgroundCount - 1),
    NumberField("bitmap-placement", &S::m_nBitmapPlacement, kPlacementCentred, kPlacementCount - 1),
    {"bitmap-path", settingPath, nullptr, nullptr, nullptr, &S::m_strBitmapPath, nullptr, 0, 0},
    NumberField("week-start", &S::m_nWeekStart, 0, 6),
    NumberField("rest-day", &S::m_nRestDay, 0, 6),
    FlagField("bridge-holidays", &S::m_bBridgeHolidays),
    {"holidays", settingRules, nullptr, nullptr, nullptr, nullptr, &S::m_arrHolidays, 0, 0},
    ColourField("holiday-colour", &S::m_crHoliday),
    NumberField("holiday-calendar", &S::m_nHolidayCalendar, kHolidaysRulesOnly, kHolidayCalendarCount - 1),
    FlagField("era-by-date", &S::m_bEraByDate),
    NumberField("lunar-style", &S::m_nLunarStyle, kLunarNone, kLunarStyleCount - 1),
};

// What a field of the kind takes, for the message that refuses a value.
CString DescribeKind(const CSettingField &field) {
  CString strText;
  switch (field.m_nKind) {
    case settingNumber:
      strText.Format("a whole number from %d to %d", field.m_nMin, field.m_nMax);
      break;
    case settingFlag:
      strText = "0 or 1";
      break;
    case settingColour:
      strText = "a colour #RRGGBB or RRGGBB";
      break;
    case settingFont:
      // The face limit is one byte below LF_FACESIZE, which leaves room for the terminating null.
      strText.Format("a font FACE,HEIGHT,WEIGHT[,italic][,underline][,strikeout][,charset=N] with a face "
                     "of at most %d bytes, a height from %d to %d, a weight from 0 to %d and N from 0 to 255",
                     LF_FACESIZE - 1, kMinFontHeight, kMaxFontHeight, kMaxFontWeight);
      break;
    case settingPath:
      strText.Format("a path of at most %d bytes", kMaxPathLength);
      break;
    case settingRules:
      strText = "a holiday rule such as \" 1月  1日\", \" 1月 第2月曜日\" or 0x0101";
      break;
  }
  return strText;
}

BOOL ParseValue(CCalendarSettings &settings, const CSettingField &field, LPCSTR pszValue,
                CString &strBad) {
  // Starts as the whole value, which is what the error message quotes. Only ParseRules is handed
  // strBad and can replace it with something narrower.
  strBad = pszValue;
  switch (field.m_nKind) {
    case settingNumber:
    case settingFlag:
      return ParseNumber(pszValue, field.m_nMin, field.m_nMax, settings.*field.m_pnValue);
    case settingColour:
      return ParseColour(pszValue, settings.*field.m_pcrValue);
    case settingFont:
      return ParseFont(pszValue, settings.*field.m_plfValue);
    case settingPath:
      return ParsePath(pszValue, settings.*field.m_pstrValue);
    case settingRules:
      return ParseRules(pszValue, settings.*field.m_parrValue, strBad);
  }
  // Reached only by a kind without a case above, whose value is then refused.
  return FALSE;
}

}  // namespace

const CSettingField *GetSettingFields(int &nCount) {
  // The count comes from the array itself, so it follows when rows are added or removed.
  nCount = static_cast<int>(sizeof g_aSettingFields / sizeof g_aSettingFields[0]);
  return g_aSettingFields;
}

const CSettingField *FindSettingField(LPCSTR pszName) {
  // Colours are spelt both ways: "title-color" is "title-colour".
  CString strName(pszName);
  // Dropping the final r and adding "ur" turns "title-color" into "title-colo" and then
  // "title-colour". Only the ending is changed, and the comparison below is exact, case included.
  if (strName.Right(6) == "-color") strName = strName.Left(strName.GetLength() - 1) + "ur";
  for (const CSettingField &field : g_aSettingFields) {
    if (strcmp(field.m_pszName, strName) == 0) return &field;
  }
  return nullptr;
}

CString FormatSetting(const CCalendarSettings &settings, const CSettingField &field) {
  CString strText;
  switch (field.m_nKind) {
    case settingNumber:
    case settingFlag:
      // Printed without a range check, so a stored value outside the row's range stays visible.
      strText.Format("%d", settings.*field.m_pnValue);
      break;
    case settingColour:
      strText = FormatColour(settings.*field.m_pcrValue);
      break;
    case settingFont:
      strText = FormatFont(settings.*field.m_plfValue);
      break;
    case settingPath:
      strText = settings.*field.m_pstrValue;
      break;
    case settingRules:
      strText = FormatRules(settings.*field.m_parrValue);
      break;
  }
  return strText;
}

BOOL ParseSetting(CCalendarSettings &settings, const CSettingField &field, LPCSTR pszValue,
                  CString &strError) {
  CString strBad;
  // No copy of the record is kept to restore, so leaving it unchanged on a refusal depends on the
  // parsers that ParseValue calls.
  if (ParseValue(settings, field, pszValue, strBad)) return TRUE;
  // A refused 9 for the week start reads: week-start: "9" is not a whole number from 0 to 6. The
  // name is the table's spelling, even when the caller wrote -color.
  strError.Format("%s: \"%s\" is not %s", field.m_pszName, static_cast<LPCSTR>(strBad),
                  static_cast<LPCSTR>(DescribeKind(field)));
  return FALSE;
}

BOOL ApplySetting(CCalendarSettings &settings, LPCSTR pszAssignment, CString &strError) {
  const CString strAssignment(pszAssignment);
  // The first equals sign divides name from value, so a path may contain more of them:
  // "bitmap-path=a=b.bmp" gives the value "a=b.bmp". With nothing before the sign the name is
  // empty, matches no row and is reported as unknown.
  const int nEquals = strAssignment.Find('=');
  if (nEquals < 0) {
    strError.Format("\"%s\" is not NAME=VALUE", pszAssignment);
    return FALSE;
  }
  const CString strName = strAssignment.Left(nEquals);
  const CSettingField *pField = FindSettingField(strName);
  if (pField == nullptr) {
    strError.Format("unknown setting \"%s\"", static_cast<LPCSTR>(strName));
    return FALSE;
  }
  // The value points into strAssignment, which has to outlive this call. Blanks around it are
  // passed on untrimmed, and an assignment ending in the equals sign passes an empty string.
  return ParseSetting(settings, *pField, static_cast<LPCSTR>(strAssignment) + nEquals + 1, strError);
}
