// The pixels of a .bmp file whose headers ReadBmpHeader took, decoded row by row into a
// caller's rows: uncompressed rows read a piece at a time, run-length streams as the system's
// loader plays them, and zero pixels for a compression it does not decode. Bytes the file lacks
// read as zeros; what is read never goes past the rows or the stream the header states.
#pragma once
#include <cstddef>
#include <cstdint>

#include "image/BmpDecoder.h"

namespace standin::image {

class BmpSource {
 public:
  // Up to count bytes from offset into buffer: how many there were (fewer only at the end of
  // the file), or -1 when the file cannot be read.
  virtual ptrdiff_t ReadAt(uint64_t offset, uint8_t *buffer, size_t count) = 0;

 protected:
  ~BmpSource() = default;
};

class BmpRowSink {
 public:
  // Picture row pictureRow (0 the top) as header.width pixels 0x00RRGGBB; each row once.
  virtual void Row(int pictureRow, const uint32_t *pixels) = 0;

 protected:
  ~BmpRowSink() = default;
};

// False when the file could not be read; the rows given so far are then all there is.
bool DecodeBmpPixels(const BmpHeader &header, BmpSource &source, BmpRowSink &sink);

}  // namespace standin::image
