// Run-length streams (BI_RLE8, BI_RLE4) played as the system's loader plays them.
#pragma once
#include "image/BmpPixels.h"

namespace standin::image {

// Every stored row, bottom first. Runs and absolute runs are clipped at the row's end and never
// wrap; a delta moves right and up; pixels no command sets are index 0. The pixels set since the
// last end of line, delta or end of picture are dropped when the stream ends without one.
bool DecodeRle(const BmpHeader &header, BmpSource &source, BmpRowSink &sink);

}  // namespace standin::image
