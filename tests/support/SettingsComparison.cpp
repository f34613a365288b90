#include "SettingsComparison.h"

#include <cstring>

std::vector<std::string> DiffSettings(const CCalendarSettings &a, const CCalendarSettings &b) {
  std::vector<std::string> astrNames;
  const auto check = [&](bool bSame, const char *pszName) {
    if (!bSame)
      astrNames.push_back(pszName);
  };
#define ORVO_CHECK_FIELD(field) check(a.field == b.field, #field)
#define ORVO_CHECK_FONT(field) check(std::memcmp(&a.field, &b.field, sizeof(LOGFONT)) == 0, #field)
  ORVO_CHECK_FIELD(m_nColSpacing);
  ORVO_CHECK_FIELD(m_nRowSpacing);
  ORVO_CHECK_FIELD(m_bSameFontAsDate);
  ORVO_CHECK_FIELD(m_nShadowDepth);
  ORVO_CHECK_FIELD(m_nYearStyle);
  ORVO_CHECK_FIELD(m_nMonthStyle);
  ORVO_CHECK_FIELD(m_nTitleAlign);
  ORVO_CHECK_FONT(m_lfTitle);
  ORVO_CHECK_FIELD(m_crTitle);
  ORVO_CHECK_FIELD(m_nWeekdayStyle);
  ORVO_CHECK_FONT(m_lfWeekday);
  ORVO_CHECK_FIELD(m_crSaturday);
  ORVO_CHECK_FIELD(m_crSunday);
  ORVO_CHECK_FIELD(m_nTodayStyle);
  ORVO_CHECK_FIELD(m_bSixWeeks);
  ORVO_CHECK_FIELD(m_crToday);
  ORVO_CHECK_FIELD(m_bSwapYearMonth);
  ORVO_CHECK_FIELD(m_crShadow);
  ORVO_CHECK_FIELD(m_nBackground);
  ORVO_CHECK_FIELD(m_nBitmapPlacement);
  ORVO_CHECK_FIELD(m_strBitmapPath);
  ORVO_CHECK_FIELD(m_nWeekStart);
  ORVO_CHECK_FIELD(m_nRestDay);
  ORVO_CHECK_FIELD(m_bBridgeHolidays);
  bool bSameRules = a.m_arrHolidays.GetSize() == b.m_arrHolidays.GetSize();
  for (INT_PTR i = 0; bSameRules && i < a.m_arrHolidays.GetSize(); ++i)
    bSameRules = a.m_arrHolidays[i] == b.m_arrHolidays[i];
  check(bSameRules, "m_arrHolidays");
  ORVO_CHECK_FIELD(m_crHoliday);
  ORVO_CHECK_FIELD(m_nHolidayCalendar);
  ORVO_CHECK_FIELD(m_bEraByDate);
  ORVO_CHECK_FIELD(m_nLunarStyle);
#undef ORVO_CHECK_FIELD
#undef ORVO_CHECK_FONT
  return astrNames;
}

std::vector<BYTE> SaveStream(CCalendarSettings &settings) {
  CMemFile file(1024);
  settings.Save(&file);
  std::vector<BYTE> abStream(file.GetLength());
  // Saving left the position at the end, where Read would find nothing.
  file.SeekToBegin();
  file.Read(abStream.data(), static_cast<UINT>(abStream.size()));
  return abStream;
}
