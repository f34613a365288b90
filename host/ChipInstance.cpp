#include "ChipInstance.h"

ChipInstance::~ChipInstance() {
  if (m_pChip) m_exports.UnInitializeChip(m_pChip);
}

bool ChipInstance::Initialize(HWND hwnd, const HostChipInfo &info, std::string &strError) {
  m_exports.InitializeChip(&m_pChip, hwnd, &info);
  if (!m_pChip) {
    strError = "the plug-in created no chip";
    return false;
  }
  return true;
}
