// Drawing helpers shared by the text engine tests.
#pragma once
#include "TestFont.h"
#include "text/TextEngine.h"

#include <cstring>
#include <vector>

// A copy of one mask handed to the sink.
struct DrawnMask {
  int left, top, width, height;
  // Rows are packed without padding, so the pixel at col, row is coverage[row * width + col].
  std::vector<uint8_t> coverage;
  // A fully covered mask of 10 x 2 pixels gives 255 * 20 = 5100.
  long Sum() const {
    long sum = 0;
    for (uint8_t c : coverage) sum += c;
    return sum;
  }
};

// Returns the masks in the order the sink receives them; a negative length takes the text up to
// its terminating null.
inline std::vector<DrawnMask> Draw(const standin::text::Face *face, int x, int y, const char *text,
                                   int length = -1) {
  std::vector<DrawnMask> masks;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  standin::text::RenderText(face, x, y, text, length, [&](const standin::text::CoverageMask &m) {
    DrawnMask copy{m.left, m.top, m.width, m.height, {}};
    // Rows are copied singly because they start pitch bytes apart, and bytes beyond width must
    // stay out of the packed copy.
    for (int row = 0; row < m.height; ++row)
      copy.coverage.insert(copy.coverage.end(), m.coverage + row * m.pitch, m.coverage + row * m.pitch + m.width);
    masks.push_back(std::move(copy));
  });
  return masks;
}

inline int Width(const standin::text::Face *face, const char *text) {
  return standin::text::MeasureText(face, text, static_cast<int>(std::strlen(text))).cx;
}
