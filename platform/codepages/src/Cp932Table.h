// The double-byte characters of code page 932 outside the user-defined area.
#pragma once

namespace codepages {

inline constexpr int kCp932TrailCount = 188;  // trail bytes 0x40 to 0x7E and 0x80 to 0xFC

struct Cp932Row {
  unsigned char lead;
  char16_t trails[kCp932TrailCount + 1];  // in trail byte order; 0 where a pair is no character
};

extern const Cp932Row kCp932Rows[];
extern const int kCp932RowCount;

}  // namespace codepages
