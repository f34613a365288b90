/*
 * Translates the title's stored year and month styles into combo box positions and back through
 * two tables, and carries the alignment, flags, font and colour along. LoadFromSettings fills the
 * members, DoDataExchange shows and reads those that have a control, and StoreToSettings writes
 * them all out. The font and colour change in OnTitleFont alone, directly in the members.
 */
#include "dialogs/SettingsYMPage.h"

#include <cstring>

#include "dialogs/StyleIndexTable.h"
#include "res/resource.h"
#include "settings/SettingStyles.h"

namespace {

// The stored style of each item, in the combo boxes' order.
constexpr int kYearStyles[] = {kYearNone,           kYearWestern,  kYearWesternKanji,
                               kYearWesternReading, kYearEraKanji, kYearEraLetter,
                               kYearEraReading};
// The position is the item index, so kMonthKanji is item 2, and a change to the combo box's items
// needs the same change here. The first entry doubles as the value stored when no item is chosen.
constexpr int kMonthStyles[] = {kMonthNone,      kMonthNumber, kMonthKanji,     kMonthReading,
                                kMonthShortName, kMonthName,   kMonthOldName,   kMonthIzumoName,
                                kMonthOldReading};

}  // namespace

IMPLEMENT_DYNCREATE(CSettingsYMPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsYMPage, CPropertyPage)
  ON_BN_CLICKED(IDC_TITLE_FONT, OnTitleFont)
END_MESSAGE_MAP()

CSettingsYMPage::CSettingsYMPage()
    : CPropertyPage(IDD_SETTINGS_YEAR_MONTH),
      m_lfTitle(),
      m_crTitle(0),
      m_nMonthStyleIndex(0),
      m_nYearStyleIndex(0),
      m_nTitleAlign(kTitleLeft),
      m_bSwapYearMonth(0),
      m_bEraByDate(0) {}

CSettingsYMPage::~CSettingsYMPage() = default;

void CSettingsYMPage::LoadFromSettings(const CCalendarSettings &settings) {
  // A style missing from the table leaves the index alone, which on a new page is 0, the none
  // item.
  FindStyleIndex(kYearStyles, settings.m_nYearStyle, m_nYearStyleIndex);
  FindStyleIndex(kMonthStyles, settings.m_nMonthStyle, m_nMonthStyleIndex);
  // The alignment has no table: one number is both the stored value and the item index. A value
  // out of range keeps the constructor's left alignment.
  if (settings.m_nTitleAlign >= kTitleLeft && settings.m_nTitleAlign < kTitleAlignCount)
    m_nTitleAlign = settings.m_nTitleAlign;
  m_bSwapYearMonth = settings.m_bSwapYearMonth;
  m_bEraByDate = settings.m_bEraByDate;
  // All 60 bytes as loaded, a face name without its terminator included.
  std::memcpy(&m_lfTitle, &settings.m_lfTitle, sizeof m_lfTitle);
  m_crTitle = settings.m_crTitle;
}

void CSettingsYMPage::StoreToSettings(CCalendarSettings &settings) const {
  StoreStyleIndex(kYearStyles, m_nYearStyleIndex, settings.m_nYearStyle);
  StoreStyleIndex(kMonthStyles, m_nMonthStyleIndex, settings.m_nMonthStyle);
  settings.m_nTitleAlign = m_nTitleAlign;
  settings.m_bSwapYearMonth = m_bSwapYearMonth;
  settings.m_bEraByDate = m_bEraByDate;
  std::memcpy(&settings.m_lfTitle, &m_lfTitle, sizeof m_lfTitle);
  settings.m_crTitle = m_crTitle;
}

void CSettingsYMPage::DoDataExchange(CDataExchange *pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_CBIndex(pDX, IDC_MONTH_STYLE, m_nMonthStyleIndex);
  DDX_CBIndex(pDX, IDC_YEAR_STYLE, m_nYearStyleIndex);
  DDX_CBIndex(pDX, IDC_TITLE_ALIGN, m_nTitleAlign);
  DDX_Check(pDX, IDC_SWAP_YEAR_MONTH, m_bSwapYearMonth);
  DDX_Check(pDX, IDC_ERA_BY_DATE, m_bEraByDate);
}

void CSettingsYMPage::OnTitleFont() {
  LOGFONT lf;
  // The dialog works on this copy, so cancelling changes neither the font nor the colour.
  std::memcpy(&lf, &m_lfTitle, sizeof lf);
  CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS);
  // A LOGFONT has no colour, so it travels separately: set here before the dialog opens, where the
  // effects group offers it, and fetched with GetColor after OK.
  dlg.m_cf.rgbColors = m_crTitle;
  if (dlg.DoModal() != IDOK) return;
  dlg.GetCurrentFont(&m_lfTitle);
  m_crTitle = dlg.GetColor();
}
