// The month a chip text names: a count of months after the current one ("0", "+1", "-6") or a
// year and month ("2003/06", "0306"), read the same way by the chip and by a host that draws
// consecutive months of it.
#pragma once

#include <afx.h>

struct CMonthText {
  BOOL m_bRelative;      // counted from the current month, which the reader has to look up first
  int m_nOffset;         // relative: months after the current month
  long long m_llYear;    // absolute: as written, two-digit years widened
  long long m_llMonth;   // absolute: as written, possibly outside 1 to 12
};

// Leading white space is skipped; only half-width digits and signs count.
CMonthText ReadMonthText(CString strText);

// The month the text names when today is in the given month: relative texts count from it, and an
// absolute text whose year is below 1 or too far away for its offset to fit an int names it too.
void MonthOfText(const CMonthText &text, int nTodayYear, int nTodayMonth, int &nYear, int &nMonth);
