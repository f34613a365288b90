#include "calendar/CalendarMonth.h"

#include <iterator>

#include "calendar/LabelTables.h"

// Style -1 hides a label; a style from a damaged stream gives the empty text as well.

namespace {

template <typename Table>
bool IsIndexOf(const Table &table, int nIndex) {
  return nIndex >= 0 && nIndex < static_cast<int>(std::size(table));
}

// The era in force on a day, or null before the first one.
const CEra *FindEra(int nYear, int nMonth, int nDay) {
  const CEra *pFound = nullptr;
  for (const CEra &era : g_aEras) {
    const bool bStarted = nYear != era.m_nFirstYear ? nYear > era.m_nFirstYear
                          : nMonth != era.m_nFirstMonth ? nMonth > era.m_nFirstMonth
                                                       : nDay >= era.m_nFirstDay;
    if (bStarted) pFound = &era;
  }
  return pFound;
}

}  // namespace

CString CalendarMonth::GetYearLabel() const {
  CString str;
  if (!IsIndexOf(g_aYearFormats, m_nYearStyle)) return str;
  const CYearFormat *pFormat = &g_aYearFormats[m_nYearStyle];
  if (pFormat->m_eEraName == kEraNone) {
    str.Format(pFormat->m_pszFormat, m_nYear);
    return str;
  }
  // Unless asked for the era of the month, every year counts from the first Heisei year,
  // earlier ones as 0 and below.
  const CEra *pEra = m_bEraByDate ? FindEra(m_nYear, m_nMonth, 1) : &g_eraFixed;
  if (pEra == nullptr) {
    str.Format(g_aYearFormats[pFormat->m_eWesternStyle].m_pszFormat, m_nYear);
    return str;
  }
  const long long llEraYear = static_cast<long long>(m_nYear) - pEra->m_nFirstYear + 1;
  LPCSTR pszName = pEra->m_aszName[pFormat->m_eEraName];
  if (m_bEraByDate && llEraYear == 1 && pFormat->m_pszFirstYearFormat != nullptr) {
    str.Format(pFormat->m_pszFirstYearFormat, pszName);
  } else {
    str.Format(pFormat->m_pszFormat, pszName, static_cast<int>(llEraYear));
  }
  return str;
}

CString CalendarMonth::GetMonthLabel() const {
  if (!IsIndexOf(g_aszMonthNames, m_nMonthStyle) || m_nMonth < 1 || m_nMonth > 12) return CString();
  return CString(g_aszMonthNames[m_nMonthStyle][m_nMonth - 1]);
}

CString CalendarMonth::GetWeekdayLabel(int nWeekday) const {
  if (!IsIndexOf(g_aszWeekdayNames, m_nWeekdayStyle) || !IsIndexOf(g_aszWeekdayNames[0], nWeekday)) {
    return CString();
  }
  return CString(g_aszWeekdayNames[m_nWeekdayStyle][nWeekday]);
}
