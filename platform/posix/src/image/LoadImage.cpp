// LoadImageA for bitmap files: the headers are read and checked first, then the stored rows
// are read in pieces and decoded straight into the 32-bit DIB section, so a file that is no
// bitmap is not read on, and no picture is held twice. The file name's bytes are used as the
// path as they are, as the kernel's directory calls do.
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

namespace {

using standin::gdi::PixelBuffer;
using standin::image::BmpHeader;

// Stored rows are read about this many bytes at a time.
constexpr size_t kReadPiece = size_t{1} << 20;

class OpenFile {
 public:
  // Only a regular file is read. Opening without blocking keeps a FIFO or a device named as a
  // bitmap from stalling the caller until some writer turns up.
  explicit OpenFile(const char *path) : m_fd(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat st {};
    m_bRegular = m_fd >= 0 && fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
    if (m_bRegular) m_nSize = static_cast<uint64_t>(st.st_size);
  }
  ~OpenFile() {
    if (m_fd >= 0) close(m_fd);
  }
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;

  bool IsRegular() const { return m_bRegular; }
  uint64_t Size() const { return m_nSize; }
  // Exactly count bytes from offset, or false.
  bool ReadAt(uint64_t offset, uint8_t *buffer, size_t count) const {
    size_t done = 0;
    while (done < count) {
      const ssize_t n = pread(m_fd, buffer + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

 private:
  int m_fd;
  bool m_bRegular = false;
  uint64_t m_nSize = 0;
};

// Copies a decoded picture row into every surface row that shows it, nearest neighbour when
// the surface is not the picture's size.
void PlaceRow(const BmpHeader &header, int pictureRow, const uint32_t *decoded, PixelBuffer &surface) {
  const int64_t width = surface.Width(), height = surface.Height();
  const int64_t first = (int64_t{pictureRow} * height + header.height - 1) / header.height;
  const int64_t end = ((int64_t{pictureRow} + 1) * height + header.height - 1) / header.height;
  for (int64_t y = first; y < end; ++y) {
    uint32_t *out = surface.Row(static_cast<int>(y));
    for (int64_t x = 0; x < width; ++x) out[x] = decoded[x * header.width / width];
  }
}

// The stored rows in file order, a piece at a time, each decoded into its surface row.
bool ReadPixels(const OpenFile &file, const BmpHeader &header, PixelBuffer &surface) {
  const bool natural = surface.Width() == header.width && surface.Height() == header.height;
  const size_t rowsPerPiece = std::max<size_t>(1, kReadPiece / header.stride);
  std::vector<uint8_t> piece;
  std::vector<uint32_t> decoded(natural ? 0 : static_cast<size_t>(header.width));
  for (int row = 0; row < header.height;) {
    const int rows = static_cast<int>(std::min<size_t>(rowsPerPiece, static_cast<size_t>(header.height - row)));
    // The last stored row may end without its padding.
    const size_t bytes = static_cast<size_t>(rows - 1) * header.stride + header.rowBytes;
    piece.resize(bytes);
    if (!file.ReadAt(standin::image::StoredRowOffset(header, row), piece.data(), bytes)) return false;
    for (int i = 0; i < rows; ++i, ++row) {
      const uint8_t *stored = piece.data() + static_cast<size_t>(i) * header.stride;
      const int pictureRow = standin::image::PictureRow(header, row);
      if (natural) {
        standin::image::DecodeBmpRow(header, stored, surface.Row(pictureRow));
      } else {
        standin::image::DecodeBmpRow(header, stored, decoded.data());
        PlaceRow(header, pictureRow, decoded.data(), surface);
      }
    }
  }
  return true;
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
  const OpenFile file(name);
  if (!file.IsRegular()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  uint8_t head[standin::image::kBmpHeadBytes];
  const size_t headSize = static_cast<size_t>(std::min<uint64_t>(file.Size(), sizeof head));
  BmpHeader header;
  if (!file.ReadAt(0, head, headSize) || !standin::image::ReadBmpHeader(head, headSize, file.Size(), header)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<PixelBuffer> surface = PixelBuffer::Create(cx ? cx : header.width, cy ? cy : header.height, false);
  if (!surface) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (!ReadPixels(file, header, *surface)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  standin::gdi::GdiLock lock;
  return standin::gdi::RegisterBitmap(std::move(surface), true);
}

}  // extern "C"
