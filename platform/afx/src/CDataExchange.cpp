/*
 * Moves values between dialog controls and variables in the direction m_bSaveAndValidate gives,
 * and checks them when saving. A DDX function records its control in the CDataExchange, so a DDV
 * check must follow the DDX call for the same control: Fail puts the focus on the last one
 * recorded. The first failure sets m_bFailed and the later calls return at once, so the user gets
 * one message per pass.
 */
#include "afx/CDataExchange.h"

#include "afx/AfxMessageBox.h"
#include "afx/CWnd.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The checks' own messages.
const char kNeedInteger[] = "整数を入力してください。";
const char kIntegerRange[] = "%d から %d までの整数を入力してください。";
const char kTooManyChars[] = "%d 文字以内で入力してください。";

BOOL IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// Blanks, an optional sign, decimal digits, blanks; the value must fit an int.
BOOL ParseInteger(const CString &strText, int &nValue) {
  LPCSTR psz = strText;
  while (IsBlank(*psz)) ++psz;
  // The sign stays part of the number; only the blanks around it are dropped.
  LPCSTR pszNumber = psz;
  if (*psz == '+' || *psz == '-') ++psz;
  if (*psz < '0' || *psz > '9') return FALSE;
  while (*psz >= '0' && *psz <= '9') ++psz;
  LPCSTR pszEnd = psz;
  while (IsBlank(*psz)) ++psz;
  if (*psz) return FALSE;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would be
  // taken for a failure.
  errno = 0;
  long long nParsed = std::strtoll(CString(pszNumber, static_cast<int>(pszEnd - pszNumber)), nullptr, 10);
  // ERANGE catches what overflows long long, the two limits what overflows only int: 2147483648
  // parses and is refused here.
  if (errno == ERANGE || nParsed < INT_MIN || nParsed > INT_MAX) return FALSE;
  // Written only on success, so a rejected text leaves the caller's variable as it was.
  nValue = static_cast<int>(nParsed);
  return TRUE;
}

void ShowCheckMessage(LPCSTR pszText) { AfxMessageBox(pszText, MB_OK | MB_ICONEXCLAMATION); }

LONG ButtonType(HWND hWnd) { return GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK; }

BOOL IsRadioButton(HWND hWnd) {
  char szClass[16] = "";
  GetClassNameA(hWnd, szClass, sizeof szClass);
  LONG nType = ButtonType(hWnd);
  // The style bits have this meaning only for the Button class; another class may use the same
  // bits for something else.
  return CString(szClass).CompareNoCase("Button") == 0 && (nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON);
}

}  // namespace

CDataExchange::CDataExchange(CWnd *pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd),
      m_bFailed(FALSE),
      m_hWndLastControl(nullptr),
      m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  m_bEditLastControl = FALSE;
  return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND hWnd = PrepareCtrl(nIDC);
  // Set after PrepareCtrl, which clears it.
  m_bEditLastControl = TRUE;
  return hWnd;
}

void CDataExchange::Fail() {
  m_bFailed = TRUE;
  if (!m_hWndLastControl) return;
  ::SetFocus(m_hWndLastControl);
  // Selects the whole text, so the next key typed replaces the wrong entry.
  if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
}

void DDX_Control(CDataExchange *pDX, int nIDC, CWnd &rControl) {
  // A wrapper that already has a window is left alone, so a repeated exchange does not bind it
  // again.
  if (pDX->m_bFailed || rControl.m_hWnd) return;
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  if (hWnd && rControl.Attach(hWnd)) pDX->m_pDlgWnd->m_arrBoundControls.push_back(&rControl);
}

void DDX_Text(CDataExchange *pDX, int nIDC, int &value) {
  if (pDX->m_bFailed) return;
  HWND hWnd = pDX->PrepareEditCtrl(nIDC);
  CWnd *pEdit = CWnd::FromHandle(hWnd);
  if (!pEdit) return;
  if (!pDX->m_bSaveAndValidate) {
    CString strText;
    strText.Format("%d", value);
    pEdit->SetWindowText(strText);
    return;
  }
  CString strText;
  pEdit->GetWindowText(strText);
  if (!ParseInteger(strText, value)) {
    ShowCheckMessage(kNeedInteger);
    pDX->Fail();
  }
}

void DDX_Text(CDataExchange *pDX, int nIDC, CString &value) {
  if (pDX->m_bFailed) return;
  CWnd *pEdit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
  if (!pEdit) return;
  if (pDX->m_bSaveAndValidate)
    pEdit->GetWindowText(value);
  else
    pEdit->SetWindowText(value);
}

void DDX_Check(CDataExchange *pDX, int nIDC, int &value) {
  if (pDX->m_bFailed) return;
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  if (!hWnd) return;
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(hWnd, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(hWnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DDX_Radio(CDataExchange *pDX, int nIDC, int &value) {
  if (pDX->m_bFailed) return;
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  if (!hWnd) return;
  // -1 stays as the answer when no button in the group is checked.
  if (pDX->m_bSaveAndValidate) value = -1;
  // The group runs from the first button up to the next window that starts a group.
  int nIndex = 0;
  for (HWND hButton = hWnd; hButton; hButton = ::GetWindow(hButton, GW_HWNDNEXT)) {
    // The first button normally carries WS_GROUP itself, so it is left out of the test.
    if (hButton != hWnd && (GetWindowLongA(hButton, GWL_STYLE) & WS_GROUP)) break;
    // Other windows inside the group take no index: radio, label, radio gives the buttons 0 and 1.
    if (!IsRadioButton(hButton)) continue;
    if (pDX->m_bSaveAndValidate) {
      // Once value is set, later checked buttons are ignored.
      if (value < 0 && ::SendMessageA(hButton, BM_GETCHECK, 0, 0) == BST_CHECKED) value = nIndex;
    } else {
      ::SendMessageA(hButton, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++nIndex;
  }
}

void DDX_CBIndex(CDataExchange *pDX, int nIDC, int &index) {
  if (pDX->m_bFailed) return;
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  if (!hWnd) return;
  if (pDX->m_bSaveAndValidate) {
    // With no selection CB_GETCURSEL gives CB_ERR, so index becomes -1, which the loading branch
    // turns back into no selection.
    index = static_cast<int>(::SendMessageA(hWnd, CB_GETCURSEL, 0, 0));
    return;
  }
  // Past the end the real combo box keeps its old selection: clear it ourselves.
  int nCount = static_cast<int>(::SendMessageA(hWnd, CB_GETCOUNT, 0, 0));
  ::SendMessageA(hWnd, CB_SETCURSEL, index >= 0 && index < nCount ? index : -1, 0);
}

void DDV_MinMaxInt(CDataExchange *pDX, int value, int minVal, int maxVal) {
  // Nothing is checked while loading: a start value out of range is shown without a message.
  if (pDX->m_bFailed || !pDX->m_bSaveAndValidate) return;
  if (value >= minVal && value <= maxVal) return;
  CString strMessage;
  strMessage.Format(kIntegerRange, minVal, maxVal);
  ShowCheckMessage(strMessage);
  pDX->Fail();
}

void DDV_MaxChars(CDataExchange *pDX, const CString &value, int nChars) {
  if (pDX->m_bFailed) return;
  if (!pDX->m_bSaveAndValidate) {
    // While loading, the limit is set in the edit control itself, which then stops further typing
    // at nChars.
    if (HWND hEdit = pDX->LastControl()) ::SendMessageA(hEdit, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    return;
  }
  if (value.GetLength() <= nChars) return;
  CString strMessage;
  strMessage.Format(kTooManyChars, nChars);
  ShowCheckMessage(strMessage);
  pDX->Fail();
}
