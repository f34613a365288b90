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

bool ChipInstance::AskDefaultSize(int nMaxSide, int &nWidth, int &nHeight, std::string &strError) const {
  int anSize[2] = {0, 0};
  m_exports.CalcDefaultRect(m_pChip, 0, anSize);
  const std::string strSize = std::to_string(anSize[0]) + "x" + std::to_string(anSize[1]);
  if (anSize[0] > nMaxSide || anSize[1] > nMaxSide) {
    strError = "the chip's own size " + strSize + " is larger than " + std::to_string(nMaxSide) +
               " pixels a side (its font or saved settings make it so); give the picture's size with --size WxH";
    return false;
  }
  if (anSize[0] < 1 || anSize[1] < 1) {
    strError = "the plug-in gave an unusable default size " + strSize;
    return false;
  }
  nWidth = anSize[0];
  nHeight = anSize[1];
  return true;
}
