/*
 * Gives the scenarios a dialog whose controls are exchanged with public members and whose buttons
 * each trigger one kind of nested window, state change or failure. Opening it fills the weekday
 * list, and OK runs the exchange and its checks. The button handlers write their results straight
 * to members, so the tests can read them after DoModal returns.
 */
#include "TestDialog.h"

#include "TestDialogIds.h"

#include <cstring>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CTestDialog, CDialog)

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
  ON_BN_CLICKED(IDC_TEST_ASK, OnAsk)
  ON_BN_CLICKED(IDC_TEST_COLOR, OnColor)
  ON_BN_CLICKED(IDC_TEST_FONT, OnFont)
  ON_BN_CLICKED(IDC_TEST_FILE, OnFile)
  ON_BN_CLICKED(IDC_TEST_TOGGLE, OnToggle)
  ON_BN_CLICKED(IDC_TEST_THROW, OnThrow)
END_MESSAGE_MAP()

namespace {
// The position is the weekday number, 0 for 日, stored later as item data.
const char *const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
}

CTestDialog::CTestDialog(CWnd *pParent) : CDialog(IDD_TEST_DIALOG, pParent) {
  std::memset(&m_lf, 0, sizeof m_lf);
  m_lf.lfHeight = -16;
  m_lf.lfWeight = FW_NORMAL;
  m_lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(m_lf.lfFaceName, "ＭＳ ゴシック");
}

// Runs in both directions. Each DDV check directly follows the DDX call for its value, because a
// failed check puts the focus on the control exchanged last.
void CTestDialog::DoDataExchange(CDataExchange *pDX) {
  DDX_Control(pDX, IDC_TEST_LIST, m_listWeekdays);
  DDX_Text(pDX, IDC_TEST_NUMBER, m_nNumber);
  DDV_MinMaxInt(pDX, m_nNumber, 1, 12);
  DDX_Text(pDX, IDC_TEST_DIGITS, m_strDigits);
  DDV_MaxChars(pDX, m_strDigits, 3);
  DDX_Check(pDX, IDC_TEST_CHECK, m_bCheck);
  DDX_Radio(pDX, IDC_TEST_RADIO_A, m_nRadio);
  DDX_CBIndex(pDX, IDC_TEST_COMBO, m_nCombo);
  // After a failure m_dwListData keeps its former value; without a selection it becomes -1.
  if (pDX->m_bSaveAndValidate && !pDX->m_bFailed) {
    int nSelected = m_listWeekdays.GetCurSel();
    m_dwListData = nSelected < 0 ? static_cast<DWORD_PTR>(-1) : m_listWeekdays.GetItemData(nSelected);
  }
}

BOOL CTestDialog::OnInitDialog() {
  // Must come first: it runs the exchange that attaches m_listWeekdays to its control.
  CDialog::OnInitDialog();
  for (int nDay = 0; nDay < 7; ++nDay) {
    // A sorted list may place the item elsewhere than nDay, so the data goes to the returned
    // index.
    int nIndex = m_listWeekdays.AddString(kWeekdays[nDay]);
    if (nIndex >= 0) m_listWeekdays.SetItemData(nIndex, static_cast<DWORD_PTR>(nDay));
  }
  return TRUE;
}

void CTestDialog::OnAsk() {
  m_hAskOwner = AfxGetSafeOwner();
  m_hDialogAtAsk = m_hWnd;
  m_nAnswer = AfxMessageBox(IDS_TEST_QUESTION, MB_YESNO | MB_ICONQUESTION);
}

void CTestDialog::OnColor() {
  CColorDialog dlg(m_crColor);
  if (dlg.DoModal() == IDOK) m_crColor = dlg.GetColor();
}

void CTestDialog::OnFont() {
  CFontDialog dlg(&m_lf, CF_SCREENFONTS | CF_EFFECTS);
  // Cancelling leaves both the font and its colour unchanged.
  if (dlg.DoModal() != IDOK) return;
  dlg.GetCurrentFont(&m_lf);
  m_crFont = dlg.GetColor();
}

void CTestDialog::OnFile() {
  CFileDialog dlg(TRUE, "bmp", m_strPath, OFN_HIDEREADONLY,
                  "ビットマップファイル (*.bmp)|*.bmp|すべてのファイル (*.*)|*.*||");
  if (dlg.DoModal() == IDOK) m_strPath = dlg.GetPathName();
}

void CTestDialog::OnToggle() {
  CWnd *pCheck = GetDlgItem(IDC_TEST_CHECK);
  if (pCheck) pCheck->EnableWindow(!pCheck->IsWindowEnabled());
}

void CTestDialog::OnThrow() {
  // Counted before the throw, since nothing after it would run.
  ++m_nThrows;
  throw std::runtime_error("handler failed");
}
