#include "calendar/CalendarMonth.h"

#include <climits>

#include "settings/MonthCarry.h"
#include "settings/MonthText.h"

void CalendarMonth::SetMonthSpec(CString strSpec) {
  const CMonthText text = ReadMonthText(strSpec);
  // An absolute text is measured against the today fields as they stand.
  if (text.m_bRelative) ReadToday();
  MonthOfText(text, m_nTodayYear, m_nTodayMonth, m_nYear, m_nMonth);
  UpdateOffset();
}

void CalendarMonth::ReadToday() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  m_nTodayYear = st.wYear;
  m_nTodayMonth = st.wMonth;
  m_nTodayDay = st.wDay;
  Normalize();
}

void CalendarMonth::Normalize() {
  // Division rather than stepping a year at a time, so a large offset costs nothing.
  long long llYear = m_nTodayYear;
  long long llMonth = static_cast<long long>(m_nTodayMonth) + m_nOffset;
  CarryMonth(llYear, llMonth);
  m_nYear = static_cast<int>(llYear);
  m_nMonth = static_cast<int>(llMonth);
}

void CalendarMonth::UpdateOffset() {
  const long long llOffset =
      (static_cast<long long>(m_nYear) - m_nTodayYear) * 12 + m_nMonth - m_nTodayMonth;
  m_nOffset = static_cast<int>(llOffset < INT_MIN ? INT_MIN : llOffset > INT_MAX ? INT_MAX : llOffset);
}

void CalendarMonth::SetOffset(int nOffset) {
  m_nOffset = nOffset;
  Normalize();
}

void CalendarMonth::SetTarget(int nYear, int nMonth) {
  m_nYear = nYear;
  m_nMonth = nMonth;
  UpdateOffset();
}
