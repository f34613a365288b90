#include "SavedBlock.h"

#include "Utf8Path.h"

#include <fstream>
#include <iterator>

namespace {

// Far above any real settings block; keeps a wrong file from being read whole.
constexpr size_t kMaxBlockBytes = 1 << 20;

DWORD ReadLength(const BYTE *p) {
  return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
         static_cast<DWORD>(p[3]) << 24;
}

}  // namespace

ByteVector EmptySavedBlock() { return ByteVector(4, 0); }

bool ReadSavedBlockFile(const std::string &strPath, ByteVector &block, std::string &strError) {
  std::ifstream file(Utf8Path(strPath), std::ios::binary);
  if (!file) {
    strError = "cannot read the saved-data file " + strPath;
    return false;
  }
  ByteVector bytes;
  char buffer[4096];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + file.gcount());
    if (bytes.size() > kMaxBlockBytes) {
      strError = "the saved-data file " + strPath + " is too large";
      return false;
    }
  }
  if (file.bad()) {
    strError = "cannot read the saved-data file " + strPath;
    return false;
  }
  if (bytes.size() < 4 || ReadLength(bytes.data()) > bytes.size() - 4) {
    strError = "the saved-data file " + strPath + " is not a complete block";
    return false;
  }
  bytes.resize(4 + ReadLength(bytes.data()));
  block = std::move(bytes);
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
