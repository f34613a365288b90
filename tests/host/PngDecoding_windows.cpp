/*
 * Walks the PNG's chunks by hand, then has the Windows Imaging Component decode the pixels, so a
 * bad checksum fails before COM is started. DecodePng sets up COM and the factory; DecodeFrame
 * goes from stream to decoder to first frame. The picture is written only once the pixels have
 * been copied.
 */
#include "PngDecoding.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <cstring>

namespace {

// Releases the COM interface it holds.
template <typename T>
struct ComRef {
  T *p = nullptr;
  ComRef() = default;
  ComRef(const ComRef &) = delete;
  ComRef &operator=(const ComRef &) = delete;
  ~ComRef() {
    if (p) p->Release();
  }
};

// Pairs CoUninitialize with a successful CoInitializeEx; S_FALSE, for a thread already
// initialised, also counts as success and needs its own matching call.
struct ComScope {
  HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ~ComScope() {
    if (SUCCEEDED(hr)) CoUninitialize();
  }
};

uint32_t ReadBigEndian(const unsigned char *p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// CRC-32 as PNG defines it, bit by bit: slow, but owing nothing to the encoder's zlib.
uint32_t Crc32(const unsigned char *p, size_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // Low bit first: the polynomial is XORed in when the bit shifted out was 1.
    for (int nBit = 0; nBit < 8; ++nBit) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

// The component under Wine ignores chunk checksums; every chunk up to IEND is checked here.
bool ChunksAreWhole(const std::vector<unsigned char> &png) {
  static const unsigned char abSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || std::memcmp(png.data(), abSignature, 8) != 0) return false;
  // A chunk takes at least 12 bytes: length, type and checksum, 4 each. nAt never passes the end,
  // so the unsigned subtraction cannot wrap.
  for (size_t nAt = 8; png.size() - nAt >= 12;) {
    const uint32_t nLength = ReadBigEndian(&png[nAt]);
    // Compares with the room left so that a huge length cannot overflow a sum: with 20 bytes left,
    // 8 is the largest length accepted.
    if (nLength > png.size() - nAt - 12) return false;
    const unsigned char *pType = &png[nAt + 4];
    // The checksum covers type and data, but not the length field.
    if (Crc32(pType, 4 + nLength) != ReadBigEndian(pType + 4 + nLength)) return false;
    if (std::memcmp(pType, "IEND", 4) == 0) return true;
    // A 13-byte IHDR at offset 8 moves nAt to 33.
    nAt += 12 + nLength;
  }
  return false;
}

bool DecodeFrame(IWICImagingFactory *pFactory, const std::vector<unsigned char> &png, Picture &picture) {
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  GUID container{};
  WICPixelFormatGUID format{};
  UINT nWidth = 0, nHeight = 0;
  if (FAILED(pFactory->CreateStream(&stream.p)) ||
      FAILED(stream.p->InitializeFromMemory(const_cast<BYTE *>(png.data()), static_cast<DWORD>(png.size()))) ||
      FAILED(pFactory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder.p)) ||
      FAILED(decoder.p->GetContainerFormat(&container)) || container != GUID_ContainerFormatPng ||
      FAILED(decoder.p->GetFrame(0, &frame.p)) || FAILED(frame.p->GetSize(&nWidth, &nHeight)) ||
      FAILED(frame.p->GetPixelFormat(&format)))
    return false;
  // The component reports 8-bit RGB pictures as blue, green, red.
  if (format != GUID_WICPixelFormat24bppBGR) return false;
  std::vector<unsigned char> bgr(static_cast<size_t>(nWidth) * nHeight * 3);
  if (FAILED(frame.p->CopyPixels(nullptr, nWidth * 3, static_cast<UINT>(bgr.size()), bgr.data()))) return false;
  picture.nWidth = static_cast<int>(nWidth);
  picture.nHeight = static_cast<int>(nHeight);
  picture.rgb.resize(bgr.size());
  for (size_t i = 0; i < bgr.size(); i += 3) {
    picture.rgb[i] = bgr[i + 2];
    picture.rgb[i + 1] = bgr[i + 1];
    picture.rgb[i + 2] = bgr[i];
  }
  return true;
}

}  // namespace

bool DecodePng(const std::vector<unsigned char> &png, Picture &picture) {
  if (!ChunksAreWhole(png)) return false;
  // Declared before the factory, so destroyed after it: the interface is released while COM is
  // still initialised.
  ComScope com;
  ComRef<IWICImagingFactory> factory;
  if (FAILED(com.hr) || FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                                IID_IWICImagingFactory, reinterpret_cast<void **>(&factory.p))))
    return false;
  return DecodeFrame(factory.p, png, picture);
}
