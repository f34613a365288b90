#include "ChipWindow.h"

namespace {

std::string SizeText(int nWidth, int nHeight) { return std::to_string(nWidth) + "x" + std::to_string(nHeight); }

}  // namespace

ChipWindow::~ChipWindow() {
  if (m_hwnd) DestroyWindow(m_hwnd);
}

bool ChipWindow::Create(int nWidth, int nHeight, std::string &strError) {
  // A pop-up has neither caption nor border, so its client area is the whole window.
  m_hwnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, nWidth, nHeight, nullptr, nullptr, nullptr, nullptr);
  if (!m_hwnd) strError = "cannot create a chip window of " + SizeText(nWidth, nHeight);
  return m_hwnd != nullptr;
}

bool ChipWindow::Resize(int nWidth, int nHeight, std::string &strError) {
  if (m_hwnd && MoveWindow(m_hwnd, 0, 0, nWidth, nHeight, FALSE)) return true;
  strError = "cannot resize the chip window to " + SizeText(nWidth, nHeight);
  return false;
}
