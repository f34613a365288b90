// The window a chip lives in: a plain "STATIC" window of the chip's size, never shown.
#pragma once

#include <windows.h>

#include <string>

class ChipWindow {
 public:
  ChipWindow() = default;
  ~ChipWindow();
  ChipWindow(const ChipWindow &) = delete;
  ChipWindow &operator=(const ChipWindow &) = delete;

  // Creates the window, once.
  bool Create(int nWidth, int nHeight, std::string &strError);
  // Gives the window a new size; its client area is what a chip paints.
  bool Resize(int nWidth, int nHeight, std::string &strError);
  HWND Handle() const { return m_hwnd; }

 private:
  HWND m_hwnd = nullptr;
};
