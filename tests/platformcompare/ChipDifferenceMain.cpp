// chip_difference A.png B.png: prints "WxH WxH PERCENT OFFSET UNMATCHED", the sizes of both
// pictures, the percentage of their common pixels with a channel off by more than 16, the largest
// move of a text run's centre in pixels and the runs found in only one of them.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "PictureDifference.h"

namespace {

bool ReadPicture(const char *path, Picture &picture) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return file.good() || file.eof() ? DecodePng(bytes, picture) : false;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: chip_difference A.png B.png\n");
    return 2;
  }
  Picture a, b;
  for (int i = 1; i <= 2; ++i) {
    if (!ReadPicture(argv[i], i == 1 ? a : b)) {
      std::fprintf(stderr, "chip_difference: %s is not a readable PNG\n", argv[i]);
      return 1;
    }
  }
  const CPictureDifference d = ComparePictures(a, b);
  std::printf("%dx%d %dx%d %.2f %.1f %d\n", a.nWidth, a.nHeight, b.nWidth, b.nHeight, 100 * d.m_dDifferingShare,
              d.m_dLargestRunOffset, d.m_nUnmatchedRuns);
  return 0;
}
