// The second page: the same-font option, the text shadow and the chip's background.
#pragma once

#include <afx.h>

#include "settings/CalendarSettings.h"

class CSettingsDispPage : public CPropertyPage {
  DECLARE_DYNCREATE(CSettingsDispPage)
 public:
  CSettingsDispPage();
  ~CSettingsDispPage() override;

  void LoadFromSettings(const CCalendarSettings &settings);
  void StoreToSettings(CCalendarSettings &settings) const;

  COLORREF m_crShadow;
  CButton m_btnBrowse;
  CEdit m_editBitmapPath;
  CComboBox m_comboPlacement;
  CButton m_btnShadowColor;
  CEdit m_editShadowDepth;
  BOOL m_bShadow;
  BOOL m_bSameFontAsDate;
  int m_nShadowDepth;
  int m_nBackground;        // an EBackground, -1 none chosen
  int m_nBitmapPlacement;   // an EBitmapPlacement, -1 none chosen
  CString m_strBitmapPath;
  CString m_strLoadedPath;  // what a disabled path edit too long to store gives back

 protected:
  void DoDataExchange(CDataExchange *pDX) override;
  BOOL OnInitDialog() override;
  void OnShadowCheck();
  void OnShadowColor();
  void OnChipColorRadio();
  void OnBitmapRadio();
  void OnBrowseBitmap();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableShadowControls(BOOL bEnable);
  void EnableBitmapControls(BOOL bEnable);
};
