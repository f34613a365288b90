#include "image/BmpRle.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace standin::image {

namespace {

constexpr size_t kReadPiece = size_t{16} << 10;

// The stream's bytes in order, a piece at a time; past the file's end they are zeros.
class StreamReader {
 public:
  StreamReader(BmpSource &source, uint64_t start, uint64_t size) : m_source(source), m_start(start), m_size(size) {}

  uint64_t Remaining() const { return m_size - m_position; }

  // The next byte of the stream (Remaining() must be above 0), or false when the file cannot be read.
  bool Next(uint8_t &byte) {
    if (m_position == m_pieceEnd && !Fill()) return false;
    byte = m_piece[static_cast<size_t>(m_position - m_pieceStart)];
    ++m_position;
    return true;
  }

 private:
  bool Fill() {
    const size_t count = static_cast<size_t>(std::min<uint64_t>(kReadPiece, Remaining()));
    m_piece.resize(count);
    ptrdiff_t got = 0;
    if (!m_bPastEnd) {
      got = m_source.ReadAt(m_start + m_position, m_piece.data(), count);
      if (got < 0) return false;
      m_bPastEnd = static_cast<size_t>(got) < count;
    }
    std::memset(m_piece.data() + got, 0, count - static_cast<size_t>(got));
    m_pieceStart = m_position;
    m_pieceEnd = m_position + count;
    return true;
  }

  BmpSource &m_source;
  const uint64_t m_start;
  const uint64_t m_size;
  uint64_t m_position = 0;
  uint64_t m_pieceStart = 0;
  uint64_t m_pieceEnd = 0;
  bool m_bPastEnd = false;
  std::vector<uint8_t> m_piece;
};

// The row being played as palette indices, given to the sink when the stream leaves it.
class RowPlayer {
 public:
  RowPlayer(const BmpHeader &header, BmpRowSink &sink)
      : m_header(header), m_sink(sink), m_indices(static_cast<size_t>(header.width), 0),
        m_pixels(static_cast<size_t>(header.width)) {}

  bool IsPastTop() const { return m_row >= m_header.height; }

  // A pixel at the position, which then moves right; past the row's end nothing is set.
  void Put(uint8_t index) {
    if (m_x < m_header.width) m_indices[static_cast<size_t>(m_x++)] = index;
  }

  // An end of line, a delta or the end of the picture: the pixels set so far are kept.
  void Keep() { m_kept = m_x; }
  void EndOfLine() {
    NextRow();
    m_x = m_kept = 0;
  }
  void Delta(int dx, int dy) {
    m_x = std::min(m_header.width, m_x + dx);
    for (int i = 0; i < dy && !IsPastTop(); ++i) NextRow();
    m_kept = m_x;
  }

  // The stream ended without an escape: the row's pixels since the last one are dropped.
  void DropUnkept() {
    if (!IsPastTop()) std::fill(m_indices.begin() + m_kept, m_indices.begin() + m_x, 0);
  }

  // The current row and every row above it, which no command reached.
  void Finish() {
    while (!IsPastTop()) NextRow();
  }

 private:
  void NextRow() {
    for (size_t x = 0; x < m_indices.size(); ++x) m_pixels[x] = PaletteColor(m_header, m_indices[x]);
    m_sink.Row(PictureRow(m_header, m_row), m_pixels.data());
    std::fill(m_indices.begin(), m_indices.end(), 0);
    ++m_row;
  }

  const BmpHeader &m_header;
  BmpRowSink &m_sink;
  std::vector<uint8_t> m_indices;
  std::vector<uint32_t> m_pixels;
  int m_row = 0;  // stored row, 0 the bottom one
  int m_x = 0;
  int m_kept = 0;  // m_x at the last escape
};

// The pixel i of a run or an absolute run: a byte, or the byte's high then low nibble.
uint8_t PixelOf(bool nibbles, uint8_t byte, int i) {
  return static_cast<uint8_t>(!nibbles ? byte : i % 2 == 0 ? byte >> 4 : byte & 0x0F);
}

constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfPicture = 1;
constexpr uint8_t kDelta = 2;

}  // namespace

bool DecodeRle(const BmpHeader &header, BmpSource &source, BmpRowSink &sink) {
  const bool nibbles = header.storage == BmpStorage::kRle4;
  StreamReader in(source, header.offBits, header.rleBytes);
  RowPlayer player(header, sink);
  uint8_t count = 0, value = 0;
  // Zeros past the file's end are ends of line, so a short file climbs out of the picture soon.
  while (!player.IsPastTop() && in.Remaining() >= 2) {
    if (!in.Next(count) || !in.Next(value)) return false;
    if (count != 0) {
      for (int i = 0; i < count; ++i) player.Put(PixelOf(nibbles, value, i));
      continue;
    }
    if (value > kDelta) {
      // An absolute run of value pixels, padded to a whole number of 16-bit words.
      const uint64_t bytes = nibbles ? (value + 1u) / 2 : value;
      if (in.Remaining() < (bytes + 1) / 2 * 2) break;
      uint8_t byte = 0;
      for (int i = 0; i < value; ++i) {
        if ((!nibbles || i % 2 == 0) && !in.Next(byte)) return false;
        player.Put(PixelOf(nibbles, byte, i));
      }
      if (bytes % 2 != 0 && !in.Next(byte)) return false;
      continue;
    }
    player.Keep();
    if (value == kEndOfLine) {
      player.EndOfLine();
    } else if (value == kEndOfPicture) {
      player.Finish();
      return true;
    } else {
      uint8_t dx = 0, dy = 0;
      if (in.Remaining() < 2) break;
      if (!in.Next(dx) || !in.Next(dy)) return false;
      player.Delta(dx, dy);
    }
  }
  player.DropUnkept();
  player.Finish();
  return true;
}

}  // namespace standin::image
