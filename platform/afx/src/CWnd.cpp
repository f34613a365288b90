#include "afx/CWnd.h"

#include "afx/CDataExchange.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// Windows live on one thread, and so do their objects.
thread_local std::unordered_map<HWND, CWnd *> t_permanent;
thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> t_temporary;
thread_local std::vector<CWnd *> t_modalWindows;

// Temporaries of windows that are gone go when the next one is made, so the map holds no more
// objects than there are live foreign windows it was asked about.
void DropDeadTemporaries() {
  for (auto it = t_temporary.begin(); it != t_temporary.end();) {
    if (!IsWindow(it->first)) {
      it->second->m_hWnd = nullptr;
      it = t_temporary.erase(it);
    } else {
      ++it;
    }
  }
}

HWND TopLevelOf(HWND hWnd) {
  if (!hWnd) return nullptr;
  HWND hRoot = GetAncestor(hWnd, GA_ROOT);
  return hRoot ? hRoot : hWnd;
}

}  // namespace

CWnd::CWnd() : m_hWnd(nullptr) {}

// Bound controls are members of the derived object and gone by now: each let go of its own
// handle in its destructor.
CWnd::~CWnd() { Detach(); }

CWnd *CWnd::FromHandlePermanent(HWND hWnd) {
  auto it = t_permanent.find(hWnd);
  return it == t_permanent.end() ? nullptr : it->second;
}

CWnd *CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (CWnd *pWnd = FromHandlePermanent(hWnd)) return pWnd;
  auto it = t_temporary.find(hWnd);
  if (it != t_temporary.end()) return it->second.get();
  DropDeadTemporaries();
  auto pTemporary = std::make_unique<CWnd>();
  pTemporary->m_hWnd = hWnd;
  CWnd *pWnd = pTemporary.get();
  t_temporary.emplace(hWnd, std::move(pTemporary));
  return pWnd;
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (!hWndNew || m_hWnd) return FALSE;
  m_hWnd = hWndNew;
  t_permanent[hWndNew] = this;
  t_temporary.erase(hWndNew);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd) {
    auto it = t_permanent.find(hWnd);
    if (it != t_permanent.end() && it->second == this) t_permanent.erase(it);
  }
  m_hWnd = nullptr;
  return hWnd;
}

void CWnd::DetachBoundControls() {
  for (CWnd *pControl : m_arrBoundControls) pControl->Detach();
  m_arrBoundControls.clear();
}

CWnd *CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd *CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

CWnd *CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd *CWnd::GetFocus() { return FromHandle(::GetFocus()); }

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }

void CWnd::GetWindowText(CString &rString) const {
  int nLength = ::GetWindowTextLengthA(m_hWnd);
  if (nLength <= 0) {
    rString.Empty();
    return;
  }
  LPSTR pszBuffer = rString.GetBuffer(nLength);
  int nCopied = ::GetWindowTextA(m_hWnd, pszBuffer, nLength + 1);
  rString.ReleaseBuffer(std::clamp(nCopied, 0, nLength));
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange * /*pDX*/) {}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)); }

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT * /*pResult*/) { return FALSE; }

CModalWindowScope::CModalWindowScope(CWnd *pWnd) { t_modalWindows.push_back(pWnd); }

CModalWindowScope::~CModalWindowScope() { t_modalWindows.pop_back(); }

HWND AfxGetSafeOwner(CWnd *pParent) {
  // A parent handle that is no window (a host's stale one) counts as none.
  if (pParent && IsWindow(pParent->m_hWnd)) return TopLevelOf(pParent->m_hWnd);
  for (auto it = t_modalWindows.rbegin(); it != t_modalWindows.rend(); ++it)
    if ((*it)->m_hWnd) return TopLevelOf((*it)->m_hWnd);
  return TopLevelOf(GetActiveWindow());
}
