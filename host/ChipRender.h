// One chip drawn as `orvocal render` draws it, for every command that ends with a picture.
#pragma once

#include "RenderOptions.h"
#include "SavedBlock.h"

#include <string>
#include <vector>

// What a run produces, all of it in memory before the first file is touched.
struct RenderOutput {
  std::vector<unsigned char> png;
  ByteVector savedBlock;  // filled when the options name a file to save it in
};

// Loads the plug-in, makes a chip of the options' text, font and colours over the block and
// paints it.
bool RenderChip(const RenderOptions &options, const ByteVector &block, RenderOutput &output, std::string &strError);
