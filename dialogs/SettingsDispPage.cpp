#include "dialogs/SettingsDispPage.h"

#include <vector>

#include "dialogs/ColorChoice.h"
#include "res/resource.h"
#include "settings/SettingLimits.h"
#include "settings/SettingStyles.h"

namespace {

bool IsBackground(int n) { return n >= kBackgroundChipColour && n < kBackgroundCount; }

bool IsPlacement(int n) { return n >= kPlacementCentred && n < kPlacementCount; }

// The process's current directory, put back whatever the file dialog did to it.
class CCurrentDirectoryKeeper {
 public:
  // With no buffer the call returns the size including the terminator; with one that fits it
  // returns the length without it. A second result of nSize or more therefore means the directory
  // grew between the calls, and nothing is kept.
  CCurrentDirectoryKeeper() {
    const DWORD nSize = GetCurrentDirectoryA(0, NULL);
    if (nSize == 0) return;
    m_achSaved.resize(nSize);
    if (GetCurrentDirectoryA(nSize, m_achSaved.data()) >= nSize) m_achSaved.clear();
  }
  ~CCurrentDirectoryKeeper() {
    if (!m_achSaved.empty()) SetCurrentDirectoryA(m_achSaved.data());
  }
  // A copy would set the directory a second time when it was destroyed.
  CCurrentDirectoryKeeper(const CCurrentDirectoryKeeper &) = delete;
  CCurrentDirectoryKeeper &operator=(const CCurrentDirectoryKeeper &) = delete;

 private:
  std::vector<char> m_achSaved;  // empty when it could not be read
};

}  // namespace

IMPLEMENT_DYNCREATE(CSettingsDispPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSettingsDispPage, CPropertyPage)
  ON_BN_CLICKED(IDC_SHADOW, OnShadowCheck)
  ON_BN_CLICKED(IDC_SHADOW_COLOR, OnShadowColor)
  ON_BN_CLICKED(IDC_BACK_CHIP_COLOR, OnChipColorRadio)
  ON_BN_CLICKED(IDC_BACK_BITMAP, OnBitmapRadio)
  ON_BN_CLICKED(IDC_BROWSE_BITMAP, OnBrowseBitmap)
END_MESSAGE_MAP()

CSettingsDispPage::CSettingsDispPage()
    : CPropertyPage(IDD_SETTINGS_APPEARANCE),
      m_crShadow(0),
      m_bShadow(0),
      m_bSameFontAsDate(0),
      m_nShadowDepth(0),
      m_nBackground(-1),
      m_nBitmapPlacement(-1) {}

CSettingsDispPage::~CSettingsDispPage() = default;

void CSettingsDispPage::LoadFromSettings(const CCalendarSettings &settings) {
  m_bSameFontAsDate = settings.m_bSameFontAsDate;
  m_nShadowDepth = settings.m_nShadowDepth;
  m_bShadow = m_nShadowDepth > 0;
  m_crShadow = settings.m_crShadow;
  if (IsBackground(settings.m_nBackground)) m_nBackground = settings.m_nBackground;
  if (IsPlacement(settings.m_nBitmapPlacement)) m_nBitmapPlacement = settings.m_nBitmapPlacement;
  m_strBitmapPath = settings.m_strBitmapPath;
  m_strLoadedPath = settings.m_strBitmapPath;
}

void CSettingsDispPage::StoreToSettings(CCalendarSettings &settings) const {
  settings.m_bSameFontAsDate = m_bSameFontAsDate;
  // Clearing the box stores 0 whatever the depth edit held: depth 5 with the box clear is saved as
  // 0 and loads next time as no shadow.
  settings.m_nShadowDepth = m_bShadow ? m_nShadowDepth : 0;
  settings.m_crShadow = m_crShadow;
  if (IsBackground(m_nBackground)) settings.m_nBackground = m_nBackground;
  if (IsPlacement(m_nBitmapPlacement)) settings.m_nBitmapPlacement = m_nBitmapPlacement;
  settings.m_strBitmapPath = m_strBitmapPath;
}

void CSettingsDispPage::DoDataExchange(CDataExchange *pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE_BITMAP, m_btnBrowse);
  DDX_Control(pDX, IDC_BITMAP_PATH, m_editBitmapPath);
  DDX_Control(pDX, IDC_BITMAP_PLACEMENT, m_comboPlacement);
  DDX_Control(pDX, IDC_SHADOW_COLOR, m_btnShadowColor);
  DDX_Control(pDX, IDC_SHADOW_DEPTH, m_editShadowDepth);
  DDX_Check(pDX, IDC_SHADOW, m_bShadow);
  DDX_Check(pDX, IDC_SAME_FONT_AS_DATE, m_bSameFontAsDate);
  // Without a shadow the depth edit is disabled, so a bad depth there could not be corrected.
  if (!pDX->m_bSaveAndValidate || m_bShadow) {
    DDX_Text(pDX, IDC_SHADOW_DEPTH, m_nShadowDepth);
    DDV_MinMaxInt(pDX, m_nShadowDepth, 0, kMaxShadowDepth);
  }
  DDX_Radio(pDX, IDC_BACK_CHIP_COLOR, m_nBackground);
  DDX_CBIndex(pDX, IDC_BITMAP_PLACEMENT, m_nBitmapPlacement);
  // A path edit the background choice disabled cannot be corrected either: it is read without
  // the check, and a text too long for it leaves the loaded path.
  if (pDX->m_bSaveAndValidate && !m_editBitmapPath.IsWindowEnabled()) {
    CString strPath;
    DDX_Text(pDX, IDC_BITMAP_PATH, strPath);
    m_strBitmapPath = strPath.GetLength() <= kMaxPathLength ? strPath : m_strLoadedPath;
  } else {
    DDX_Text(pDX, IDC_BITMAP_PATH, m_strBitmapPath);
    DDV_MaxChars(pDX, m_strBitmapPath, kMaxPathLength);
  }
}

BOOL CSettingsDispPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  EnableShadowControls(m_bShadow);
  if (IsBackground(m_nBackground)) EnableBitmapControls(m_nBackground == kBackgroundBitmap);
  return TRUE;
}

void CSettingsDispPage::OnShadowCheck() {
  // The depth edit follows the box before the page is read, so that a depth refused by the
  // reading gets the focus in an enabled edit.
  CWnd *pCheck = GetDlgItem(IDC_SHADOW);
  if (pCheck != NULL) EnableShadowControls(pCheck->SendMessage(BM_GETCHECK) == BST_CHECKED);
  UpdateData(TRUE);
  // The exchange reads the box before the depth, so m_bShadow is current here even when the depth
  // was refused.
  EnableShadowControls(m_bShadow);
}

void CSettingsDispPage::OnShadowColor() { PickColor(m_crShadow); }

// The radio handlers switch the controls without reading the page, so a bad depth elsewhere raises
// no message here.
void CSettingsDispPage::OnChipColorRadio() { EnableBitmapControls(FALSE); }

void CSettingsDispPage::OnBitmapRadio() { EnableBitmapControls(TRUE); }

void CSettingsDispPage::OnBrowseBitmap() {
  // Built before the first return, so that its destructor puts the directory back on every way
  // out.
  const CCurrentDirectoryKeeper keeper;
  if (!UpdateData(TRUE)) return;
  CFileDialog dlg(TRUE, "bmp", m_strBitmapPath, OFN_HIDEREADONLY,
                  "ビットマップファイル (*.bmp)|*.bmp|すべてのファイル (*.*)|*.*||");
  if (dlg.DoModal() != IDOK) return;
  // Only the path changes: the other members already hold what the controls show.
  m_strBitmapPath = dlg.GetPathName();
  m_editBitmapPath.SetWindowText(m_strBitmapPath);
}

void CSettingsDispPage::EnableShadowControls(BOOL bEnable) {
  m_editShadowDepth.EnableWindow(bEnable);
  m_btnShadowColor.EnableWindow(bEnable);
}

// Disabling does not empty the controls: the path is still read and stored while the chip colour
// is chosen.
void CSettingsDispPage::EnableBitmapControls(BOOL bEnable) {
  m_comboPlacement.EnableWindow(bEnable);
  m_editBitmapPath.EnableWindow(bEnable);
  m_btnBrowse.EnableWindow(bEnable);
}
