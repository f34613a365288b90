#include "SavedBlock.h"

#include "HostPlatform.h"
#include "StreamIo.h"

namespace {

// Far above any real settings block; keeps a wrong file from being read whole.
constexpr size_t kMaxBlockBytes = 1 << 20;

// Built byte by byte, so neither alignment nor the machine's byte order matters: 10 01 00 00 gives
// 0x110, or 272.
DWORD ReadLength(const BYTE *p) {
  return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
         static_cast<DWORD>(p[3]) << 24;
}

}  // namespace

ByteVector EmptySavedBlock() { return ByteVector(4, 0); }

bool ReadSavedBlockFile(const std::string &strPath, ByteVector &block, std::string &strError) {
  std::vector<unsigned char> bytes;
  std::string strReason;
  const bool bStandardInput = strPath == "-";
  const std::string strSource = bStandardInput ? std::string("standard input") : "the saved-data file " + strPath;
  if (!(bStandardInput ? ReadStandardInput(kMaxBlockBytes, bytes, strReason)
                       : ReadRegularFile(strPath, kMaxBlockBytes, bytes, strReason))) {
    strError = "cannot read " + strSource + ": " + strReason;
    return false;
  }
  if (bytes.size() < 4 || ReadLength(bytes.data()) > bytes.size() - 4) {
    strError = strSource + " holds no complete block";
    return false;
  }
  block.assign(bytes.begin(), bytes.begin() + 4 + ReadLength(bytes.data()));
  return true;
}

bool CopySavedBlock(HGLOBAL hData, ByteVector &block, std::string &strError) {
  SIZE_T nSize = hData ? GlobalSize(hData) : 0;
  const BYTE *p = nSize >= 4 ? static_cast<const BYTE *>(GlobalLock(hData)) : nullptr;
  bool bFits = false;
  if (p) {
    DWORD n = ReadLength(p);
    bFits = n <= nSize - 4;
    if (bFits) block.assign(p, p + 4 + n);
    GlobalUnlock(hData);
  }
  if (!bFits) strError = "the plug-in returned no valid saved data";
  return bFits;
}

bool FetchSavedBlock(const PluginExports &exports, CCalendarChip *pChip, ByteVector &block, std::string &strError) {
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
  if (!hData) {
    strError = "out of global memory";
    return false;
  }
  bool bOk = false;
  if (exports.GetSaveData(pChip, 0, &hData) != 1)
    strError = "the plug-in could not write its saved data";
  else
    bOk = CopySavedBlock(hData, block, strError);
  // GetSaveData was given the address of hData, so the handle freed is the one it left there,
  // which may be null.
  if (hData) GlobalFree(hData);
  return bOk;
}
