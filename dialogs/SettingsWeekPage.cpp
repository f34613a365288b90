/*
 * Maps the weekday header's settings to combo box indexes, a check box, a font and two colours,
 * and back. Stored values and indexes differ by fixed offsets, which LoadFromSettings takes off
 * and StoreToSettings adds again. The font and colours have no exchange in DoDataExchange: their
 * buttons change the members directly, and the settings receive them with the rest in
 * StoreToSettings.
 */
#include "dialogs/SettingsWeekPage.h"

#include <cstring>

#include "dialogs/ColorChoice.h"
#include "res/resource.h"
#include "settings/SettingStyles.h"

IMPLEMENT_DYNCREATE(CSettingsWeekPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsWeekPage, CPropertyPage)
  ON_BN_CLICKED(IDC_WEEKDAY_FONT, OnWeekdayFont)
  ON_BN_CLICKED(IDC_SATURDAY_COLOR, OnSaturdayColor)
  ON_BN_CLICKED(IDC_SUNDAY_COLOR, OnSundayColor)
  ON_BN_CLICKED(IDC_USE_REST_DAY, OnRestDayCheck)
END_MESSAGE_MAP()

CSettingsWeekPage::CSettingsWeekPage()
    : CPropertyPage(IDD_SETTINGS_WEEKDAY),
      m_lfWeekday(),
      m_crSaturday(0),
      m_crSunday(0),
      m_nWeekdayStyleIndex(0),
      m_bUseRestDay(0),
      m_nRestDayIndex(-1),
      m_nWeekStartIndex(-1) {}

CSettingsWeekPage::~CSettingsWeekPage() = default;

void CSettingsWeekPage::LoadFromSettings(const CCalendarSettings &settings) {
  // The list starts with none and then holds every style in its order.
  if (settings.m_nWeekdayStyle >= kWeekdayNone && settings.m_nWeekdayStyle < kWeekdayStyleCount)
    m_nWeekdayStyleIndex = settings.m_nWeekdayStyle - kWeekdayNone;
  m_nWeekStartIndex = settings.m_nWeekStart;
  m_bUseRestDay = settings.m_nRestDay > 0;
  // A stored 0 means no rest day, so the items count from 1: a stored 3 becomes index 2. Without a
  // rest day the first item is preselected for when the box is ticked.
  m_nRestDayIndex = settings.m_nRestDay > 0 ? settings.m_nRestDay - 1 : 0;
  // All 60 bytes as loaded, a face name without its terminator included.
  std::memcpy(&m_lfWeekday, &settings.m_lfWeekday, sizeof m_lfWeekday);
  m_crSaturday = settings.m_crSaturday;
  m_crSunday = settings.m_crSunday;
}

void CSettingsWeekPage::StoreToSettings(CCalendarSettings &settings) const {
  // With no item chosen the index is -1, and the style already in the settings stays.
  if (m_nWeekdayStyleIndex >= 0 && m_nWeekdayStyleIndex < kWeekdayStyleCount - kWeekdayNone)
    settings.m_nWeekdayStyle = m_nWeekdayStyleIndex + kWeekdayNone;
  settings.m_nWeekStart = m_nWeekStartIndex >= 0 && m_nWeekStartIndex <= 6 ? m_nWeekStartIndex : 0;
  // The reverse of the loading: index 2 stores 3, and a cleared box stores 0 whatever the combo
  // box shows.
  settings.m_nRestDay = m_bUseRestDay && m_nRestDayIndex >= 0 && m_nRestDayIndex <= 5 ? m_nRestDayIndex + 1 : 0;
  std::memcpy(&settings.m_lfWeekday, &m_lfWeekday, sizeof m_lfWeekday);
  settings.m_crSaturday = m_crSaturday;
  settings.m_crSunday = m_crSunday;
}

void CSettingsWeekPage::DoDataExchange(CDataExchange *pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_REST_DAY, m_comboRestDay);
  DDX_CBIndex(pDX, IDC_WEEKDAY_STYLE, m_nWeekdayStyleIndex);
  DDX_Check(pDX, IDC_USE_REST_DAY, m_bUseRestDay);
  DDX_CBIndex(pDX, IDC_REST_DAY, m_nRestDayIndex);
  DDX_CBIndex(pDX, IDC_WEEK_START, m_nWeekStartIndex);
}

BOOL CSettingsWeekPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_comboRestDay.EnableWindow(m_bUseRestDay != 0);
  return TRUE;
}

void CSettingsWeekPage::OnWeekdayFont() {
  LOGFONT lf;
  // The dialog gets a local copy to work on, so cancelling leaves m_lfWeekday as it was.
  std::memcpy(&lf, &m_lfWeekday, sizeof lf);
  CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS);
  // The effects group's colour is not the header's: only the font is taken.
  if (dlg.DoModal() == IDOK) dlg.GetCurrentFont(&m_lfWeekday);
}

void CSettingsWeekPage::OnSaturdayColor() { PickColor(m_crSaturday); }

void CSettingsWeekPage::OnSundayColor() { PickColor(m_crSunday); }

void CSettingsWeekPage::OnRestDayCheck() {
  // The whole page is read to bring m_bUseRestDay up to date before it decides the combo box's
  // state. No field here has a validation that could refuse the reading.
  UpdateData(TRUE);
  m_comboRestDay.EnableWindow(m_bUseRestDay != 0);
}
