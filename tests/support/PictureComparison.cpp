#include "PictureComparison.h"

#include <string>

#include "ShownColour.h"

namespace {

std::vector<COLORREF> ColoursOf(const std::vector<unsigned char> &ab) {
  std::vector<COLORREF> acr;
  acr.reserve(ab.size() / 3);
  // Testing i + 2 keeps an empty vector from wrapping the unsigned size. One or two left-over
  // bytes would be dropped without notice, so SameRgbPicture rules them out before it calls here.
  for (size_t i = 0; i + 2 < ab.size(); i += 3) acr.push_back(RGB(ab[i], ab[i + 1], ab[i + 2]));
  return acr;
}

}  // namespace

::testing::AssertionResult SamePicture(int nWidth, const std::vector<COLORREF> &acrActual,
                                       const std::vector<COLORREF> &acrExpected) {
  if (nWidth <= 0) return ::testing::AssertionFailure() << "no picture is " << nWidth << " pixels wide";
  if (acrActual.size() != acrExpected.size()) {
    return ::testing::AssertionFailure() << "the picture has " << acrActual.size() << " pixels, expected "
                                         << acrExpected.size();
  }
  size_t nFirst = acrActual.size();
  size_t nDiffering = 0;
  for (size_t i = 0; i < acrActual.size(); ++i) {
    if (acrActual[i] == acrExpected[i]) continue;
    if (nDiffering++ == 0) nFirst = i;
  }
  if (nDiffering == 0) return ::testing::AssertionSuccess() << "the pictures are equal";
  const size_t nColumns = static_cast<size_t>(nWidth);
  return ::testing::AssertionFailure() << "pixel (" << nFirst % nColumns << ", " << nFirst / nColumns << ") is "
                                       << ColourText(acrActual[nFirst]) << ", expected "
                                       << ColourText(acrExpected[nFirst]) << "; " << nDiffering << " of "
                                       << acrActual.size() << " pixels differ";
}

::testing::AssertionResult SameRgbPicture(int nWidth, const std::vector<unsigned char> &abActual,
                                          const std::vector<unsigned char> &abExpected) {
  if (abActual.size() % 3 != 0 || abExpected.size() % 3 != 0) {
    return ::testing::AssertionFailure() << "a picture of " << abActual.size() << " or " << abExpected.size()
                                         << " bytes is no whole number of pixels";
  }
  return SamePicture(nWidth, ColoursOf(abActual), ColoursOf(abExpected));
}
