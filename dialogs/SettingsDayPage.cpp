#include "dialogs/SettingsDayPage.h"

#include "dialogs/ColorChoice.h"
#include "dialogs/StyleIndexTable.h"
#include "res/resource.h"
#include "settings/SettingStyles.h"

namespace {

// The stored style of each item: the list ends with the enlarged styles, the strongest last.
constexpr int kTodayStyles[] = {kTodayPlain,        kTodayColour, kTodayCircle,
                                kTodayCircleCutOut, kTodayBigger, kTodayColourBigger};
// The lunar styles in the order of their values.
constexpr int kLunarStyles[] = {kLunarNone, kLunarRokuyo, kLunarDate, kLunarBoth};

// The item a stored lunar style shows: a value no item stands for shows the first.
int LunarStyleIndex(int nLunarStyle) {
  int nIndex = 0;
  FindStyleIndex(kLunarStyles, nLunarStyle, nIndex);
  return nIndex;
}

}  // namespace

IMPLEMENT_DYNCREATE(CSettingsDayPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsDayPage, CPropertyPage)
  ON_BN_CLICKED(IDC_TODAY_COLOR, OnTodayColor)
END_MESSAGE_MAP()

CSettingsDayPage::CSettingsDayPage()
    : CPropertyPage(IDD_SETTINGS_DATE), m_crToday(0), m_bSixWeeks(0), m_nTodayStyleIndex(0), m_nLunarStyleIndex(0) {}

CSettingsDayPage::~CSettingsDayPage() = default;

void CSettingsDayPage::LoadFromSettings(const CCalendarSettings &settings) {
  FindStyleIndex(kTodayStyles, settings.m_nTodayStyle, m_nTodayStyleIndex);
  m_crToday = settings.m_crToday;
  m_bSixWeeks = settings.m_bSixWeeks;
  m_nLunarStyleIndex = LunarStyleIndex(settings.m_nLunarStyle);
}

void CSettingsDayPage::StoreToSettings(CCalendarSettings &settings) const {
  StoreStyleIndex(kTodayStyles, m_nTodayStyleIndex, settings.m_nTodayStyle);
  settings.m_crToday = m_crToday;
  settings.m_bSixWeeks = m_bSixWeeks;
  // A stored value no item stands for stays until another item is chosen.
  if (m_nLunarStyleIndex != LunarStyleIndex(settings.m_nLunarStyle))
    StoreStyleIndex(kLunarStyles, m_nLunarStyleIndex, settings.m_nLunarStyle);
}

void CSettingsDayPage::DoDataExchange(CDataExchange *pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SIX_WEEKS, m_bSixWeeks);
  DDX_CBIndex(pDX, IDC_TODAY_STYLE, m_nTodayStyleIndex);
  DDX_CBIndex(pDX, IDC_LUNAR_STYLE, m_nLunarStyleIndex);
}

// No control takes part in exchanging the colour, so m_crToday alone carries it to
// StoreToSettings.
void CSettingsDayPage::OnTodayColor() { PickColor(m_crToday); }
