#include "calendar/CalendarMonth.h"

#include <iterator>

#include "calendar/LabelTables.h"

// Style -1 hides a label; a style from a damaged stream gives the empty text as well.

namespace {

template <typename Table>
bool IsIndexOf(const Table &table, int nIndex) {
  return nIndex >= 0 && nIndex < static_cast<int>(std::size(table));
}

}  // namespace

CString CalendarMonth::GetYearLabel() const {
  CString str;
  if (!IsIndexOf(g_aYearFormats, m_nYearStyle)) return str;
  const CYearFormat &format = g_aYearFormats[m_nYearStyle];
  str.Format(format.m_pszFormat, format.m_bEraYear ? m_nYear - g_nEraBaseYear : m_nYear);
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
