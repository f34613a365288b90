// A month model built while the clock reads 2003-06-15, the date the cases are written for.
#pragma once

#include <afx.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>

#include "win32util/FixedToday.h"
#include "calendar/CalendarMonth.h"

class CalendarFixture : public ::testing::Test {
 protected:
  CalendarFixture() { m_settings.SetDefaults(); }

  void SetTarget(int nYear, int nMonth) { m_month.SetTarget(nYear, nMonth); }

  // Sets one field of the fixture's settings, which start as the factory ones, and gives them
  // all to the month as a layout pass does.
  template <typename TRecord, typename T>
  void ApplySetting(T TRecord::*pField, std::type_identity_t<T> value) {
    m_settings.*pField = value;
    m_month.ApplySettings(m_settings);
  }

  FixedToday m_today{2003, 6, 15};
  CalendarMonth m_month;
  CCalendarSettings m_settings;
};

inline std::string Text(const CString &str) { return std::string(static_cast<LPCSTR>(str), str.GetLength()); }

inline CWordArray Rules(std::initializer_list<WORD> rules) {
  CWordArray arr;
  for (const WORD w : rules) arr.Add(w);
  return arr;
}

// The factory rule list, written out here rather than taken from the settings.
inline CWordArray DefaultRules() {
  return Rules({0x0101, 0x01EB, 0x020B, 0x0315, 0x041D, 0x0503, 0x0505, 0x07E1, 0x09E1, 0x0917, 0x0AEB, 0x0B03,
                0x0B17, 0x0C17});
}
