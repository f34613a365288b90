// LoadImageA for bitmap files: the file is read whole, decoded and becomes a 32-bit DIB section.
// The file name's bytes are used as the path as they are, as the kernel's directory calls do.
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "gdi/Bitmaps.h"
#include "image/BmpDecoder.h"

namespace {

// Larger files are not read at all: no picture the decoder accepts needs this much.
constexpr off_t kMaxFileBytes = off_t{1} << 28;

// Only a regular file is read. Opening without blocking keeps a FIFO or a device named as a
// bitmap from stalling the caller until some writer turns up.
bool ReadWholeFile(const char *path, std::vector<uint8_t> &bytes) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileBytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) done += static_cast<size_t>(n);
    }
  }
  close(fd);
  return ok;
}

// The decoded picture at width × height, nearest neighbour when that is not its own size.
std::shared_ptr<standin::gdi::PixelBuffer> ToSurface(const standin::image::DecodedBmp &bmp, int width, int height) {
  auto surface = standin::gdi::PixelBuffer::Create(width, height, false);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    const int sy = static_cast<int>(int64_t{y} * bmp.height / height);
    const uint32_t *src = bmp.pixels.data() + static_cast<size_t>(sy) * bmp.width;
    uint32_t *out = surface->Row(y);
    if (width == bmp.width) {
      std::memcpy(out, src, static_cast<size_t>(width) * 4);
      continue;
    }
    for (int x = 0; x < width; ++x) out[x] = src[int64_t{x} * bmp.width / width];
  }
  return surface;
}

}  // namespace

extern "C" {

// A desired width or height of 0 keeps the file's; for bitmaps LR_DEFAULTSIZE changes nothing.
HANDLE WINAPI LoadImageA(HINSTANCE, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  // Below 0x10000 the name is a resource number, and there are no bitmap resources here.
  if (type != IMAGE_BITMAP || !(fuLoad & LR_LOADFROMFILE) || reinterpret_cast<uintptr_t>(name) < 0x10000 ||
      cx < 0 || cy < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(name, bytes)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  standin::image::DecodedBmp bmp;
  if (!standin::image::DecodeBmp(bytes.data(), bytes.size(), bmp)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto surface = ToSurface(bmp, cx ? cx : bmp.width, cy ? cy : bmp.height);
  if (!surface) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  standin::gdi::GdiLock lock;
  return standin::gdi::RegisterBitmap(std::move(surface), true);
}

}  // extern "C"
