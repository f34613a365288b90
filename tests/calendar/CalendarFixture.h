// A month model built while the clock reads 2003-06-15, the date the cases are written for.
#pragma once

#include <afx.h>
#include <gtest/gtest.h>

#include <string>

#include "FixedToday.h"
#include "calendar/CalendarMonth.h"

class CalendarFixture : public ::testing::Test {
 protected:
  void SetTarget(int nYear, int nMonth) {
    m_month.m_nYear = nYear;
    m_month.m_nMonth = nMonth;
  }

  FixedToday m_today{2003, 6, 15};
  CalendarMonth m_month;
};

inline std::string Text(const CString &str) { return std::string(static_cast<LPCSTR>(str), str.GetLength()); }
