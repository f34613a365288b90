// LoadImageA for bitmap files: the headers are read and checked first, then the pixels are
// read in pieces and decoded straight into the 32-bit DIB section, so a file that is no bitmap
// is not read on, and no picture is held twice. The file name's bytes are used as the path as
// they are, as the kernel's directory calls do.
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "gdi/Bitmaps.h"
#include "image/BmpDecoder.h"
#include "image/BmpPixels.h"

namespace {

using standin::gdi::PixelBuffer;
using standin::image::BmpHeader;

class OpenFile final : public standin::image::BmpSource {
 public:
  // Only a regular file is read. Opening without blocking keeps a FIFO or a device named as a
  // bitmap from stalling the caller until some writer turns up.
  explicit OpenFile(const char *path) : m_fd(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat st {};
    m_bRegular = m_fd >= 0 && fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
  }
  ~OpenFile() {
    if (m_fd >= 0) close(m_fd);
  }
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;

  bool IsRegular() const { return m_bRegular; }
  ptrdiff_t ReadAt(uint64_t offset, uint8_t *buffer, size_t count) override {
    size_t done = 0;
    while (done < count) {
      const ssize_t n = pread(m_fd, buffer + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -1;
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    return static_cast<ptrdiff_t>(done);
  }

 private:
  int m_fd;
  bool m_bRegular = false;
};

// Each decoded picture row into every surface row that shows it, nearest neighbour when the
// surface is not the picture's size.
class SurfaceRows final : public standin::image::BmpRowSink {
 public:
  SurfaceRows(const BmpHeader &header, PixelBuffer &surface) : m_header(header), m_surface(surface) {}

  void Row(int pictureRow, const uint32_t *decoded) override {
    const int64_t width = m_surface.Width(), height = m_surface.Height();
    const int64_t first = (int64_t{pictureRow} * height + m_header.height - 1) / m_header.height;
    const int64_t end = ((int64_t{pictureRow} + 1) * height + m_header.height - 1) / m_header.height;
    for (int64_t y = first; y < end; ++y) {
      uint32_t *out = m_surface.Row(static_cast<int>(y));
      if (width == m_header.width) {
        std::memcpy(out, decoded, static_cast<size_t>(width) * sizeof *out);
      } else {
        for (int64_t x = 0; x < width; ++x) out[x] = decoded[x * m_header.width / width];
      }
    }
  }

 private:
  const BmpHeader &m_header;
  PixelBuffer &m_surface;
};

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
  OpenFile file(name);
  if (!file.IsRegular()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  uint8_t head[standin::image::kBmpHeadBytes];
  const ptrdiff_t headSize = file.ReadAt(0, head, sizeof head);
  BmpHeader header;
  if (headSize < 0 || !standin::image::ReadBmpHeader(head, static_cast<size_t>(headSize), header)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<PixelBuffer> surface = PixelBuffer::Create(cx ? cx : header.width, cy ? cy : header.height, false);
  if (!surface) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  SurfaceRows rows(header, *surface);
  if (!standin::image::DecodeBmpPixels(header, file, rows)) {
    SetLastError(ERROR_READ_FAULT);
    return nullptr;
  }
  standin::gdi::GdiLock lock;
  return standin::gdi::RegisterBitmap(std::move(surface), true);
}

}  // extern "C"
