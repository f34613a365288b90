/*
 * Ties one plug-in chip's life to a C++ object: the exports create, measure and release it, and
 * failures come back as false with a message.
 */
#include "ChipInstance.h"

ChipInstance::~ChipInstance() {
  // The handle is still null when Initialize never ran or yielded no chip, so there is nothing to
  // release.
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
  // Only a big font or a damaged block gives such sizes; an overflowing sum can make them negative.
  const bool bTooLarge = anSize[0] > nMaxSide || anSize[1] > nMaxSide;
  // A side of exactly nMaxSide passes; 0x0 gets the "cannot be drawn" wording, and on failure
  // nWidth and nHeight keep their old values.
  if (bTooLarge || anSize[0] < 1 || anSize[1] < 1) {
    strError = "the chip's own size " + strSize +
               (bTooLarge ? " is larger than " + std::to_string(nMaxSide) + " pixels a side"
                          : std::string(" cannot be drawn")) +
               " (its font or saved settings make it so); give the picture's size with --size WxH";
    return false;
  }
  nWidth = anSize[0];
  nHeight = anSize[1];
  return true;
}
