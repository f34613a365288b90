// One encoder for both builds (Debian has no libpng for mingw): the chunks are written here and
// zlib compresses the rows and computes the checksums. Every row goes unfiltered and is
// compressed as runs only: a chip's flat colours are long runs, and looking for longer matches
// took half of a whole render for a picture a quarter smaller.
#include "PngEncoding.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace {

void AppendBigEndian(std::vector<unsigned char> &bytes, uint32_t n) {
  for (int nShift = 24; nShift >= 0; nShift -= 8) bytes.push_back(static_cast<unsigned char>(n >> nShift));
}

// Length, type, data, then the CRC-32 of type and data.
void AppendChunk(std::vector<unsigned char> &png, const char szType[5], const unsigned char *pData, size_t nData) {
  AppendBigEndian(png, static_cast<uint32_t>(nData));
  const size_t nTypeAt = png.size();
  png.insert(png.end(), szType, szType + 4);
  png.insert(png.end(), pData, pData + nData);
  uLong crc = crc32(0L, png.data() + nTypeAt, static_cast<uInt>(4 + nData));
  AppendBigEndian(png, static_cast<uint32_t>(crc));
}

// One zlib stream of the whole input, in one call.
bool CompressRuns(const std::vector<unsigned char> &input, std::vector<unsigned char> &output) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
  output.resize(deflateBound(&stream, static_cast<uLong>(input.size())));
  stream.next_in = const_cast<Bytef *>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  const bool bDone = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  output.resize(stream.total_out);
  deflateEnd(&stream);
  return bDone;
}

}  // namespace

bool EncodePng(int nWidth, int nHeight, const std::vector<unsigned char> &rgb, std::vector<unsigned char> &png,
               std::string &strError, int nDotsPerInch) {
  // Sides of up to 16384 keep every size below in 32 bits, zlib's and a chunk's.
  constexpr int kMaxSide = 16384;
  if (nWidth < 1 || nHeight < 1 || nWidth > kMaxSide || nHeight > kMaxSide) {
    strError = "cannot encode a PNG of " + std::to_string(nWidth) + "x" + std::to_string(nHeight);
    return false;
  }
  const size_t nRowBytes = 3 * static_cast<size_t>(nWidth);
  if (rgb.size() != nRowBytes * static_cast<size_t>(nHeight)) {
    strError = "cannot encode the PNG: the pixels do not fill the picture";
    return false;
  }

  // Each row is preceded by its filter type, 0: none.
  std::vector<unsigned char> rows((1 + nRowBytes) * static_cast<size_t>(nHeight));
  for (size_t y = 0; y < static_cast<size_t>(nHeight); ++y) {
    rows[y * (1 + nRowBytes)] = 0;
    std::memcpy(&rows[y * (1 + nRowBytes) + 1], &rgb[y * nRowBytes], nRowBytes);
  }
  std::vector<unsigned char> compressed;
  if (!CompressRuns(rows, compressed)) {
    strError = "cannot encode the PNG: compression failed";
    return false;
  }

  static const unsigned char abSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  AppendBigEndian(header, static_cast<uint32_t>(nWidth));
  AppendBigEndian(header, static_cast<uint32_t>(nHeight));
  // 8 bits per channel, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});

  std::vector<unsigned char> encoded(abSignature, abSignature + sizeof abSignature);
  AppendChunk(encoded, "IHDR", header.data(), header.size());
  if (nDotsPerInch > 0) {
    // An inch is 0.0254 m; unit 1: the metre.
    const uint32_t nPerMetre = static_cast<uint32_t>((static_cast<uint64_t>(nDotsPerInch) * 10000 + 127) / 254);
    std::vector<unsigned char> resolution;
    AppendBigEndian(resolution, nPerMetre);
    AppendBigEndian(resolution, nPerMetre);
    resolution.push_back(1);
    AppendChunk(encoded, "pHYs", resolution.data(), resolution.size());
  }
  AppendChunk(encoded, "IDAT", compressed.data(), compressed.size());
  AppendChunk(encoded, "IEND", nullptr, 0);
  png = std::move(encoded);
  return true;
}
