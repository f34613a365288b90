/*
 * Edits a list of holiday rules, each packed into one word with the month in the high byte and a
 * signed day in the low byte. The rules are held twice, in m_arrHolidays and as item data in the
 * list box, and adding or deleting has to change both. A positive day is a day of the month, a
 * negative one an occurrence and a weekday. Deleting a rule unpacks it into the entry controls,
 * from where it can be changed and added again. The settings see the result when StoreToSettings
 * copies the array out.
 */
#include "dialogs/SettingsHolidayPage.h"

#include <cstdlib>

#include "dialogs/ColorChoice.h"
#include "res/resource.h"
#include "settings/HolidayRuleText.h"
#include "settings/SettingStyles.h"

IMPLEMENT_DYNCREATE(CSettingsHolidayPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsHolidayPage, CPropertyPage)
  ON_BN_CLICKED(IDC_ADD_HOLIDAY, OnAddHoliday)
  ON_BN_CLICKED(IDC_DELETE_HOLIDAY, OnDeleteHoliday)
  ON_BN_CLICKED(IDC_HOLIDAY_COLOR, OnHolidayColor)
  ON_BN_CLICKED(IDC_FIXED_DATE_MODE, OnFixedDateRadio)
  ON_BN_CLICKED(IDC_NTH_WEEKDAY_MODE, OnNthWeekdayRadio)
  ON_BN_CLICKED(IDC_HOLIDAY_CALENDAR, OnHolidayCalendarCheck)
END_MESSAGE_MAP()

CSettingsHolidayPage::CSettingsHolidayPage()
    : CPropertyPage(IDD_SETTINGS_HOLIDAY),
      m_crHoliday(0),
      m_bBridgeHolidays(1),
      m_bHolidayCalendar(0),
      m_nDateKind(0),
      m_nWeekdayIndex(0),
      m_nWeekNoIndex(0) {}

CSettingsHolidayPage::~CSettingsHolidayPage() = default;

void CSettingsHolidayPage::LoadFromSettings(const CCalendarSettings &settings) {
  m_bBridgeHolidays = settings.m_bBridgeHolidays;
  m_arrHolidays.Copy(settings.m_arrHolidays);
  m_crHoliday = settings.m_crHoliday;
  m_bHolidayCalendar = settings.m_nHolidayCalendar == kHolidaysByLaw;
}

void CSettingsHolidayPage::StoreToSettings(CCalendarSettings &settings) const {
  settings.m_bBridgeHolidays = m_bBridgeHolidays;
  settings.m_arrHolidays.Copy(m_arrHolidays);
  settings.m_crHoliday = m_crHoliday;
  // Only 1 turns the law on: any other stored value stays as long as it means off.
  if (m_bHolidayCalendar != (settings.m_nHolidayCalendar == kHolidaysByLaw))
    settings.m_nHolidayCalendar = m_bHolidayCalendar ? kHolidaysByLaw : kHolidaysRulesOnly;
}

void CSettingsHolidayPage::DoDataExchange(CDataExchange *pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HOLIDAY_DAY, m_editDay);
  DDX_Control(pDX, IDC_WEEK_NUMBER, m_comboWeekNo);
  DDX_Control(pDX, IDC_WEEKDAY, m_comboWeekday);
  DDX_Control(pDX, IDC_HOLIDAY_LIST, m_listHolidays);
  DDX_Check(pDX, IDC_BRIDGE_HOLIDAYS, m_bBridgeHolidays);
  DDX_Check(pDX, IDC_HOLIDAY_CALENDAR, m_bHolidayCalendar);
  DDX_Text(pDX, IDC_HOLIDAY_MONTH, m_strMonth);
  // When the page is filled, this check also limits the edit to two characters, so a longer text
  // is normally stopped while typing.
  DDV_MaxChars(pDX, m_strMonth, 2);
  DDX_Text(pDX, IDC_HOLIDAY_DAY, m_strDay);
  DDV_MaxChars(pDX, m_strDay, 2);
  DDX_Radio(pDX, IDC_FIXED_DATE_MODE, m_nDateKind);
  DDX_CBIndex(pDX, IDC_WEEKDAY, m_nWeekdayIndex);
  DDX_CBIndex(pDX, IDC_WEEK_NUMBER, m_nWeekNoIndex);
}

BOOL CSettingsHolidayPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // Matches the enabled controls to the first radio button, and needs the controls the base call
  // has attached.
  OnFixedDateRadio();
  ShowWhatTheListIs(m_bHolidayCalendar);
  m_listHolidays.ResetContent();
  for (INT_PTR i = 0; i < m_arrHolidays.GetSize(); ++i) AddRuleLine(m_arrHolidays[i]);
  return TRUE;
}

BOOL CSettingsHolidayPage::AddRuleLine(WORD wRule) {
  const int nItem = m_listHolidays.AddString(FormatHolidayRule(wRule));
  // AddString reports both an error and a lack of space as negative values. Otherwise it returns
  // the place the sorted text landed at, which is where the word has to be attached.
  if (nItem < 0) return FALSE;
  m_listHolidays.SetItemData(nItem, wRule);
  return TRUE;
}

void CSettingsHolidayPage::OnAddHoliday() {
  if (!UpdateData(TRUE)) return;
  // Two digits at most, so atoi cannot overflow.
  const int nMonth = std::atoi(m_strMonth);
  if (nMonth < 1 || nMonth > 12) return;
  int nDay;
  if (m_nDateKind == 0) {
    nDay = std::atoi(m_strDay);
    if (nDay < 1 || nDay > 31) return;
  } else {
    // An occurrence or weekday the boxes do not show (from a deleted foreign word) builds none.
    if (m_nWeekNoIndex < 0 || m_nWeekNoIndex > 4 || m_nWeekdayIndex < 0 || m_nWeekdayIndex > 6) return;
    // Index 2 for the occurrence and 1 for the weekday give -(10 * 3 + 1) = -31. The results run
    // from -10 to -56, so they fit a signed byte and never meet a day of the month.
    nDay = -(10 * (m_nWeekNoIndex + 1) + m_nWeekdayIndex);
  }
  // The mask keeps the sign bits of a negative day out of the month: month 1 with day -31 gives
  // 0x01E1, month 12 with day 25 gives 0x0C19.
  const WORD wRule = static_cast<WORD>(nMonth << 8 | (nDay & 0xFF));
  // The list box goes first, so that a rule it refuses does not enter the array either.
  if (!AddRuleLine(wRule)) return;
  m_arrHolidays.Add(wRule);
  m_strMonth.Empty();
  m_strDay.Empty();
  // Resets m_nDateKind before UpdateData shows it; the other way round the radio buttons would
  // keep the old mode while the day edit is enabled.
  OnFixedDateRadio();
  UpdateData(FALSE);
}

void CSettingsHolidayPage::OnDeleteHoliday() {
  const int nItem = m_listHolidays.GetCurSel();
  if (nItem < 0) return;
  // The word has to be read before the item goes, since the index then belongs to another item or
  // to none.
  const WORD wRule = static_cast<WORD>(m_listHolidays.GetItemData(nItem));
  m_listHolidays.DeleteString(nItem);
  // The list box index is no index into the array, so the rule is found by its word. The same rule
  // can be added twice; stopping at the first match removes one copy here for the one item
  // deleted.
  for (INT_PTR i = 0; i < m_arrHolidays.GetSize(); ++i) {
    if (m_arrHolidays[i] == wRule) {
      m_arrHolidays.RemoveAt(i);
      break;
    }
  }
  PutBackIntoEntry(wRule);
}

// Only what the rule says changes: month, mode, and the day or the occurrence and weekday. The
// check boxes and the entry controls the rule leaves out stay as the user left them.
void CSettingsHolidayPage::PutBackIntoEntry(WORD wRule) {
  m_strMonth.Format("%d", wRule >> 8);
  if (CWnd *pMonth = GetDlgItem(IDC_HOLIDAY_MONTH)) pMonth->SetWindowText(m_strMonth);
  // The cast brings the sign back: a low byte of 0xE1 becomes -31, which below gives occurrence
  // index 31 / 10 - 1 = 2 and weekday index 31 % 10 = 1.
  const int nDay = static_cast<signed char>(wRule & 0xFF);
  if (nDay > 0) {
    m_strDay.Format("%d", nDay);
    m_editDay.SetWindowText(m_strDay);
    // Called directly because CheckRadioButton sends no click. It also sets the m_nDateKind that
    // the call below reads to pick the button.
    OnFixedDateRadio();
  } else {
    m_nWeekNoIndex = -nDay / 10 - 1;
    m_nWeekdayIndex = -nDay % 10;
    m_comboWeekNo.SetCurSel(m_nWeekNoIndex);
    m_comboWeekday.SetCurSel(m_nWeekdayIndex);
    OnNthWeekdayRadio();
  }
  ::CheckRadioButton(m_hWnd, IDC_FIXED_DATE_MODE, IDC_NTH_WEEKDAY_MODE,
                     m_nDateKind == 0 ? IDC_FIXED_DATE_MODE : IDC_NTH_WEEKDAY_MODE);
}

void CSettingsHolidayPage::OnHolidayColor() { PickColor(m_crHoliday); }

// Asks the check box itself instead of calling UpdateData, so a half-typed entry is not validated.
// m_bHolidayCalendar follows at the next reading of the page.
void CSettingsHolidayPage::OnHolidayCalendarCheck() {
  CWnd *pCheck = GetDlgItem(IDC_HOLIDAY_CALENDAR);
  if (pCheck != NULL) ShowWhatTheListIs(pCheck->SendMessage(BM_GETCHECK) == BST_CHECKED);
}

void CSettingsHolidayPage::ShowWhatTheListIs(BOOL bAddedToTheLaw) {
  CWnd *pGroup = GetDlgItem(IDC_HOLIDAY_GROUP);
  if (pGroup != NULL) pGroup->SetWindowText(bAddedToTheLaw ? "国民の祝日に加える祝休日(&H)" : "祝休日(&H)");
}

// Serves the radio click and also the code that changes the mode itself, so the enabled controls
// and m_nDateKind change together.
void CSettingsHolidayPage::OnFixedDateRadio() {
  m_editDay.EnableWindow(TRUE);
  m_comboWeekNo.EnableWindow(FALSE);
  m_comboWeekday.EnableWindow(FALSE);
  m_nDateKind = 0;
}

void CSettingsHolidayPage::OnNthWeekdayRadio() {
  m_comboWeekNo.EnableWindow(TRUE);
  m_comboWeekday.EnableWindow(TRUE);
  m_editDay.EnableWindow(FALSE);
  m_nDateKind = 1;
}
