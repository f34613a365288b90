// Drives modal windows from a thread timer inside their own modal loop, as a user would: each
// step gets the dialog window on top of this thread once it is visible and enabled, and says
// whether it is done with it. Steps that may open another modal window post, never send.
#pragma once

#include <windows.h>

#include <cstring>
#include <functional>
#include <vector>

class CDialogDriver {
 public:
  using Step = std::function<bool(HWND)>;

  explicit CDialogDriver(std::vector<Step> steps) : m_steps(std::move(steps)) {
    s_pCurrent = this;
    m_nTimer = SetTimer(nullptr, 0, 10, Tick);
  }
  ~CDialogDriver() {
    if (m_nTimer) KillTimer(nullptr, m_nTimer);
    s_pCurrent = nullptr;
  }
  CDialogDriver(const CDialogDriver &) = delete;
  CDialogDriver &operator=(const CDialogDriver &) = delete;

  bool Finished() const { return m_nNext == m_steps.size(); }

  // The topmost visible, enabled dialog window of this thread, or null.
  static HWND DialogOnTop() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
    return found;
  }

  static void Click(HWND hDlg, int id) { PostMessageA(GetDlgItem(hDlg, id), BM_CLICK, 0, 0); }

 private:
  // A run that never finds its window ends instead of waiting for ever.
  static constexpr int kMostTicks = 3000;

  static BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
    char className[16] = "";
    GetClassNameA(hWnd, className, sizeof className);
    if (std::strcmp(className, "#32770") == 0 && IsWindowVisible(hWnd) && IsWindowEnabled(hWnd)) {
      *reinterpret_cast<HWND *>(lParam) = hWnd;
      return FALSE;
    }
    return TRUE;
  }

  static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    CDialogDriver *self = s_pCurrent;
    if (!self || self->Finished()) return;
    if (++self->m_nTicks > kMostTicks) {
      KillTimer(nullptr, self->m_nTimer);
      self->m_nTimer = 0;
      return;
    }
    HWND top = DialogOnTop();
    if (top && self->m_steps[self->m_nNext](top)) ++self->m_nNext;
    if (self->Finished()) {
      KillTimer(nullptr, self->m_nTimer);
      self->m_nTimer = 0;
    }
  }

  static inline CDialogDriver *s_pCurrent = nullptr;
  std::vector<Step> m_steps;
  size_t m_nNext = 0;
  int m_nTicks = 0;
  UINT_PTR m_nTimer = 0;
};
