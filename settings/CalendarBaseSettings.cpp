/*
 * Fills the base fields with their factory values and builds font records from a face name and a
 * point size at the screen's resolution.
 */
#include "settings/CalendarBaseSettings.h"

#include <cstring>

#include "settings/SettingStyles.h"

namespace {

constexpr int kDefaultTitlePoints = 14;
constexpr int kPointsPerInch = 72;

}  // namespace

CCalendarBaseSettings::~CCalendarBaseSettings() = default;

void CCalendarBaseSettings::SetDefaults() {
  m_nColSpacing = 16;
  m_nRowSpacing = 4;
  m_bSameFontAsDate = TRUE;
  m_nShadowDepth = 1;
  m_nYearStyle = kYearWesternKanji;
  m_nMonthStyle = kMonthKanji;
  m_nTitleAlign = kTitleCentred;
  MakeLogFont("ＭＳ ゴシック", kDefaultTitlePoints, 0, FALSE, &m_lfTitle);
  // The weekday font is a copy of the title font, so this has to follow MakeLogFont.
  memcpy(&m_lfWeekday, &m_lfTitle, sizeof m_lfWeekday);
  // A COLORREF holds blue, green, red from the high byte down, so this is teal and 0x000080 below
  // is dark red.
  m_crTitle = 0x808000;
  m_nWeekdayStyle = kWeekdayKanji;
  m_crSaturday = 0x800000;
  m_crSunday = 0x000080;
  m_nTodayStyle = kTodayColourBigger;
  m_bSixWeeks = FALSE;
  m_crToday = 0x008000;
}

void CCalendarBaseSettings::MakeLogFont(CString strFace, int nPoints, BYTE bItalic,
                                        BOOL bNormalWeight, LOGFONT *plf) {
  HDC hdcScreen = GetDC(NULL);
  const int nDpi = GetDeviceCaps(hdcScreen, LOGPIXELSY);
  ReleaseDC(NULL, hdcScreen);

  // Cleared whole: the record is saved as a byte image, bytes after the face name included.
  memset(plf, 0, sizeof *plf);
  // A negative height asks for character height without internal leading: 14 points at 96 dpi give
  // -19.
  plf->lfHeight = -MulDiv(nPoints, nDpi, kPointsPerInch);
  plf->lfWeight = bNormalWeight ? FW_NORMAL : FW_BOLD;
  plf->lfItalic = bItalic;
  plf->lfCharSet = DEFAULT_CHARSET;
  const size_t nFace = static_cast<size_t>(strFace.GetLength());
  // At most 31 bytes are copied, so the cleared last byte still ends the name.
  const size_t nCopy = nFace < sizeof plf->lfFaceName ? nFace : sizeof plf->lfFaceName - 1;
  memcpy(plf->lfFaceName, static_cast<LPCSTR>(strFace), nCopy);
}
