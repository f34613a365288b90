/*
 * Turns the chip's month text and the grid spacing into dialog members and back. LoadFromSettings
 * sorts the text into one of three modes, DoDataExchange moves the members to and from the
 * controls, and StoreToSettings composes a text from the members. Neither conversion touches a
 * control, so loading needs no window. The mode number ties the page together: it is the radio
 * index, and it decides which edits are enabled and which are read.
 */
#include "dialogs/SettingsGeneralPage.h"

#include "calendar/CalendarMonth.h"
#include "res/resource.h"
#include "settings/MonthText.h"
#include "settings/SettingLimits.h"

IMPLEMENT_DYNCREATE(CSettingsGeneralPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsGeneralPage, CPropertyPage)
  ON_BN_CLICKED(IDC_RELATIVE_MONTH, OnRelativeRadio)
  ON_BN_CLICKED(IDC_THIS_MONTH, OnThisMonthRadio)
  ON_BN_CLICKED(IDC_FIXED_MONTH_MODE, OnFixedRadio)
END_MESSAGE_MAP()

CSettingsGeneralPage::CSettingsGeneralPage()
    : CPropertyPage(IDD_SETTINGS_GENERAL),
      m_nDirection(0),
      m_nMonthMode(0),
      m_nColSpacing(0),
      m_nRowSpacing(0),
      m_nMonthCount(0) {
  // Switching to a fixed month offers the current one.
  const CalendarMonth today;
  m_nFixedYear = today.GetTodayYear();
  m_nFixedMonth = today.GetTodayMonth();
}

CSettingsGeneralPage::~CSettingsGeneralPage() = default;

void CSettingsGeneralPage::LoadFromSettings(const CString &strText, const CCalendarSettings &settings) {
  // The chip's own reading, but with the month as written: one the chip would carry into the
  // year reaches the validation instead. Both fit an int: they come from int-sized runs.
  const CMonthText text = ReadMonthText(strText);
  // A mode fills its own members and leaves the others, so on a new page a relative text keeps the
  // constructor's current year and month on offer.
  if (!text.m_bRelative) {
    m_nMonthMode = 2;
    m_nFixedYear = static_cast<int>(text.m_llYear);
    m_nFixedMonth = static_cast<int>(text.m_llMonth);
  } else if (text.m_nOffset == 0) {
    m_nMonthMode = 0;
  } else {
    m_nMonthMode = 1;
    // The sign moves into the direction: an offset of -3 gives count 3 and direction 1, +2 gives
    // count 2 and direction 0.
    m_nMonthCount = text.m_nOffset > 0 ? text.m_nOffset : -text.m_nOffset;
    m_nDirection = text.m_nOffset > 0 ? 0 : 1;
  }
  m_nColSpacing = settings.m_nColSpacing;
  m_nRowSpacing = settings.m_nRowSpacing;
}

void CSettingsGeneralPage::StoreToSettings(CString &strText, CCalendarSettings &settings) const {
  // The edit accepts a sign of its own and the direction negates it: with direction 1, a count of
  // 3 writes "-3" and a count of -3 writes "+3".
  if (m_nMonthMode == 1)
    strText.Format("%+d", m_nDirection == 1 ? -m_nMonthCount : m_nMonthCount);
  else if (m_nMonthMode == 2)
    strText.Format("%04d/%02d", m_nFixedYear, m_nFixedMonth);
  else
    strText = "0";
  settings.m_nColSpacing = m_nColSpacing;
  settings.m_nRowSpacing = m_nRowSpacing;
}

void CSettingsGeneralPage::DoDataExchange(CDataExchange *pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FIXED_MONTH, m_editMonth);
  DDX_Control(pDX, IDC_FIXED_YEAR, m_editYear);
  DDX_Control(pDX, IDC_DIRECTION, m_comboDirection);
  DDX_Control(pDX, IDC_MONTH_COUNT, m_editMonthCount);
  DDX_Control(pDX, IDC_THIS_MONTH, m_radioThisMonth);
  DDX_CBIndex(pDX, IDC_DIRECTION, m_nDirection);
  // Has to come before the tests of m_nMonthMode below: on a read they must follow the radio just
  // chosen, not the mode of the previous exchange.
  DDX_Radio(pDX, IDC_THIS_MONTH, m_nMonthMode);
  DDX_Text(pDX, IDC_COL_SPACING, m_nColSpacing);
  DDV_MinMaxInt(pDX, m_nColSpacing, 0, kMaxSpacing);
  DDX_Text(pDX, IDC_ROW_SPACING, m_nRowSpacing);
  DDV_MinMaxInt(pDX, m_nRowSpacing, 0, kMaxSpacing);
  // Edits the mode disables are shown but never read: the user cannot correct them.
  const bool bReading = pDX->m_bSaveAndValidate != FALSE;
  if (!bReading || m_nMonthMode == 1) {
    DDX_Text(pDX, IDC_MONTH_COUNT, m_nMonthCount);
    DDV_MinMaxInt(pDX, m_nMonthCount, -99, 99);
  }
  if (!bReading || m_nMonthMode == 2) {
    // From 1930 every year writes as four digits that no two-digit window reads back.
    DDX_Text(pDX, IDC_FIXED_YEAR, m_nFixedYear);
    DDV_MinMaxInt(pDX, m_nFixedYear, 1930, 9999);
    DDX_Text(pDX, IDC_FIXED_MONTH, m_nFixedMonth);
    DDV_MinMaxInt(pDX, m_nFixedMonth, 1, 12);
  }
}

BOOL CSettingsGeneralPage::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the edit and combo members; enabling them
  // has to wait for it.
  CPropertyPage::OnInitDialog();
  EnableMonthControls(m_nMonthMode);
  return TRUE;
}

// The mode is passed as a number because a click does not update m_nMonthMode; the next reading of
// the page does.
void CSettingsGeneralPage::OnRelativeRadio() { EnableMonthControls(1); }

void CSettingsGeneralPage::OnThisMonthRadio() { EnableMonthControls(0); }

void CSettingsGeneralPage::OnFixedRadio() { EnableMonthControls(2); }

void CSettingsGeneralPage::EnableMonthControls(int nMode) {
  m_editMonthCount.EnableWindow(nMode == 1);
  m_comboDirection.EnableWindow(nMode == 1);
  m_editYear.EnableWindow(nMode == 2);
  m_editMonth.EnableWindow(nMode == 2);
}
