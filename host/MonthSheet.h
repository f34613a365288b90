// orvocal render --months: consecutive months of one chip painted side by side in rows, every chip
// at the largest of their default sizes (or the size asked for), as one picture.
#pragma once

#include "ChipInstance.h"
#include "ChipWindow.h"
#include "RenderOptions.h"

#include <string>
#include <vector>

struct SheetPicture {
  int nWidth = 0;
  int nHeight = 0;
  std::vector<unsigned char> rgb;  // R, G, B bytes, top row first
};

// The chip was initialized with info; its text names the first month. Today is read as the
// chip reads it, so a relative text starts where the chip's own month is.
bool PaintMonthSheet(const PluginExports &exports, ChipWindow &window, ChipInstance &chip, HostChipInfo info,
                     const RenderOptions &options, SheetPicture &picture, std::string &strError);
