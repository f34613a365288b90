// Window and control style bits that the dialog templates use, under names of their own so that
// they sit beside either platform's headers.
#pragma once

#include <cstdint>

namespace dialog_style {

constexpr uint32_t kPopup = 0x80000000;
constexpr uint32_t kChild = 0x40000000;
constexpr uint32_t kVisible = 0x10000000;
constexpr uint32_t kDisabled = 0x08000000;
constexpr uint32_t kCaption = 0x00C00000;
constexpr uint32_t kBorder = 0x00800000;
constexpr uint32_t kVScroll = 0x00200000;
constexpr uint32_t kSysMenu = 0x00080000;
constexpr uint32_t kGroup = 0x00020000;
constexpr uint32_t kTabStop = 0x00010000;

constexpr uint32_t kSetFont = 0x40;
constexpr uint32_t kModalFrame = 0x80;

constexpr uint32_t kPushButton = 0x0;
constexpr uint32_t kDefPushButton = 0x1;
constexpr uint32_t kAutoCheckBox = 0x3;
constexpr uint32_t kGroupBox = 0x7;
constexpr uint32_t kAutoRadioButton = 0x9;
constexpr uint32_t kEditAutoHScroll = 0x80;
constexpr uint32_t kEditNumber = 0x2000;
constexpr uint32_t kStaticLeft = 0x0;
constexpr uint32_t kComboDropDownList = 0x3;
constexpr uint32_t kListNotify = 0x1;
constexpr uint32_t kListSort = 0x2;
constexpr uint32_t kListNoIntegralHeight = 0x100;

// Class atoms of the predefined control classes.
constexpr uint16_t kButtonClass = 0x80;
constexpr uint16_t kEditClass = 0x81;
constexpr uint16_t kStaticClass = 0x82;
constexpr uint16_t kListBoxClass = 0x83;
constexpr uint16_t kComboBoxClass = 0x85;

}  // namespace dialog_style
