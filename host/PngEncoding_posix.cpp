/*
 * Encodes the pixels with libpng's simplified interface, in memory.
 */
#include "PngEncoding.h"

#include <png.h>

bool EncodePng(int nWidth, int nHeight, const std::vector<unsigned char> &rgb, std::vector<unsigned char> &png,
               std::string &strError) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(nWidth);
  image.height = static_cast<png_uint_32>(nHeight);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t nBytes = PNG_IMAGE_PNG_SIZE_MAX(image);
  // Room for the largest possible result; the call below takes nBytes as the capacity and sets it
  // to the bytes written, hence the resize after it.
  std::vector<unsigned char> encoded(nBytes);
  if (!png_image_write_to_memory(&image, encoded.data(), &nBytes, 0, rgb.data(), 0, nullptr)) {
    strError = std::string("cannot encode the PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  // The caller's png is replaced only on success.
  encoded.resize(nBytes);
  png = std::move(encoded);
  return true;
}
