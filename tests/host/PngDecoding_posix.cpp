/*
 * Decodes in two steps with libpng's simplified API: the header fills the image struct, which then
 * sizes the pixel buffer.
 */
#include "PngDecoding.h"

#include <png.h>

bool DecodePng(const std::vector<unsigned char> &png, Picture &picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
  // Read before the next line replaces the file's own format.
  const bool bRgb8 = image.format == PNG_FORMAT_RGB;
  image.format = PNG_FORMAT_RGB;
  picture.nWidth = static_cast<int>(image.width);
  picture.nHeight = static_cast<int>(image.height);
  picture.rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return false;
  return bRgb8;
}
