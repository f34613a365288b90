// The first page: the month the chip shows, as one of three modes, and the grid's spacing.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

class CSettingsGeneralPage : public CPropertyPage {
  DECLARE_DYNCREATE(CSettingsGeneralPage)
 public:
  CSettingsGeneralPage();
  ~CSettingsGeneralPage() override;

  void LoadFromSettings(const CString &strText, const CCalendarSettings &settings);
  // The text becomes "0", a signed count or "%04d/%02d".
  void StoreToSettings(CString &strText, CCalendarSettings &settings) const;

  CEdit m_editMonth;
  CEdit m_editYear;
  CComboBox m_comboDirection;
  CEdit m_editMonthCount;
  CButton m_radioThisMonth;
  int m_nDirection;  // 0 later months, 1 earlier ones
  int m_nMonthMode;  // 0 this month, 1 counted from it, 2 a fixed year and month
  int m_nColSpacing;
  int m_nRowSpacing;
  int m_nMonthCount;
  int m_nFixedYear;
  int m_nFixedMonth;

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  BOOL OnInitDialog() override;
  void OnRelativeRadio();
  void OnThisMonthRadio();
  void OnFixedRadio();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableMonthControls(int nMode);
};
