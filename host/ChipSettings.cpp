/*
 * Converts between a chip's saved-data block and a settings record. Reading goes through a live
 * chip: ReadChipSettings creates one on the block, fetches what it saves and loads that stream.
 * Writing needs no plug-in, since MakeSettingsBlock only frames the record's own stream. The scale
 * and set functions read, change the record and frame it again.
 */
#include "ChipSettings.h"

#include "ChipInstance.h"
#include "ChipWindow.h"
#include "SettingsText.h"
#include "TypicalChipFont.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Any size does: the chip is only asked for its data.
constexpr int kWindowSide = 100;
constexpr size_t kLengthBytes = 4;

}  // namespace

bool ReadChipSettings(const PluginExports &exports, const ByteVector &block, CCalendarSettings &settings,
                      std::string &strError) {
  ChipWindow window;
  if (!window.Create(kWindowSide, kWindowSide, strError)) return false;
  HostChipInfo info{};
  info.pszText = "0";
  info.lfFont = MakeTypicalChipFont();
  info.pSaveData = block.data();
  // Declared after the window, so the chip is destroyed first.
  ChipInstance chip(exports);
  ByteVector saved;
  if (!chip.Initialize(window.Handle(), info, strError) ||
      !FetchSavedBlock(exports, chip.Handle(), saved, strError))
    return false;

  // A block the plug-in writes holds one whole stream behind its length.
  CMemFile file(saved.data() + kLengthBytes, static_cast<UINT>(saved.size() - kLengthBytes));
  settings.SetDefaults();
  const int nRead = settings.Load(&file);
  // A load that stops short of the last byte fails just as 0 does. SetDefaults has already
  // overwritten the caller's record by then, so its contents mean nothing after false.
  if (nRead == 0 || nRead != static_cast<int>(saved.size() - kLengthBytes)) {
    strError = "the plug-in's saved data is no settings stream this host reads";
    return false;
  }
  return true;
}

ByteVector MakeSettingsBlock(CCalendarSettings &settings) {
  CMemFile file(1024);
  settings.Save(&file);
  const DWORD nLength = static_cast<DWORD>(file.GetLength());
  ByteVector block(kLengthBytes + nLength);
  // Low byte first: a stream of 300 bytes (0x12C) is framed as 2C 01 00 00.
  for (size_t i = 0; i < kLengthBytes; ++i) block[i] = static_cast<BYTE>(nLength >> (8 * i));
  file.SeekToBegin();
  file.Read(block.data() + kLengthBytes, nLength);
  return block;
}

namespace {

// Damaged blocks bring any number: the product saturates instead of overflowing.
template <typename Number>
void Scale(Number &n, int nScale) {
  // Negative font heights keep their sign: -12 times 4 is -48. In a 32-bit field 2,000,000,000
  // times 2 becomes 2,147,483,647.
  const long long llScaled = static_cast<long long>(n) * nScale;
  n = static_cast<Number>(std::clamp<long long>(llScaled, std::numeric_limits<Number>::min(),
                                                std::numeric_limits<Number>::max()));
}

}  // namespace

bool ScaleSettingsInBlock(const PluginExports &exports, int nScale, ByteVector &block, ByteVector &unscaled,
                          std::string &strError) {
  CCalendarSettings settings;
  if (!ReadChipSettings(exports, block, settings, strError)) return false;
  // Framed before scaling, from the same record, so the two blocks differ only through the five
  // fields below.
  unscaled = MakeSettingsBlock(settings);
  Scale(settings.m_lfTitle.lfHeight, nScale);
  Scale(settings.m_lfWeekday.lfHeight, nScale);
  Scale(settings.m_nColSpacing, nScale);
  Scale(settings.m_nRowSpacing, nScale);
  Scale(settings.m_nShadowDepth, nScale);
  block = MakeSettingsBlock(settings);
  return true;
}

// The texts change a local record, so if one is refused, block keeps its old bytes.
bool SetSettingsInBlock(const PluginExports &exports, const std::vector<std::string> &astrAssignments,
                        ByteVector &block, std::string &strError) {
  CCalendarSettings settings;
  if (!ReadChipSettings(exports, block, settings, strError) ||
      !ApplySettingTexts(astrAssignments, settings, strError))
    return false;
  block = MakeSettingsBlock(settings);
  return true;
}
