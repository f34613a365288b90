// One chip of the plug-in, created through its exports and destroyed with this object.
#pragma once

#include "PluginExports.h"

#include <string>

class ChipInstance {
 public:
  explicit ChipInstance(const PluginExports &exports) : m_exports(exports) {}
  ~ChipInstance();
  ChipInstance(const ChipInstance &) = delete;
  ChipInstance &operator=(const ChipInstance &) = delete;

  // InitializeChip, once; the record's text, font and block are read during the call only.
  bool Initialize(HWND hwnd, const HostChipInfo &info, std::string &strError);
  // CalcDefaultRect; false with the way out when a side is above nMaxSide or the size unusable.
  bool AskDefaultSize(int nMaxSide, int &nWidth, int &nHeight, std::string &strError) const;
  CCalendarChip *Handle() const { return m_pChip; }

 private:
  const PluginExports &m_exports;
  CCalendarChip *m_pChip = nullptr;
};
