// Loads arbitrary bytes as a saved settings stream into a defaulted record.
//
// A walk over the input, independent of the reader, tells what the bytes are: no stream, a
// stream too old to read, a complete stream (and where each of its parts lies) or a damaged
// one. Each kind has its own promise about the result and the record.
#include <afx.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "settings/CalendarSettings.h"

namespace {

enum class CStreamKind { kNotStream, kTooOld, kDamaged, kComplete };

// Where the parts of a complete stream lie in the input.
struct CStreamShape {
  CStreamKind m_kind = CStreamKind::kDamaged;
  WORD m_wVersion = 0;
  size_t m_nRulesEnd = 0;   // end of the fields every version holds
  size_t m_nPathStart = 0;  // the path's length prefix (0x0120 on)
  size_t m_nPrefix = 0;     // bytes of that prefix
  uint64_t m_nPath = 0;     // bytes of the path
  size_t m_nLength = 0;     // the whole stream, up to the last field of its version
  int32_t m_anTrailing[3] = {};  // holiday calendar, era choice, lunar style: read, or the defaults
};

// The version from which each trailing field is written.
constexpr WORD kaTrailingSince[3] = {0x0150, 0x0150, 0x0160};

uint32_t ReadLe(const uint8_t *p, int nBytes) {
  uint32_t n = 0;
  for (int i = nBytes - 1; i >= 0; --i) n = n << 8 | p[i];
  return n;
}

CStreamShape WalkStream(const uint8_t *pData, size_t nSize) {
  CStreamShape shape;
  if (nSize >= 2 && ReadLe(pData, 2) != 0xBAD0) shape.m_kind = CStreamKind::kNotStream;
  if (nSize < 4 || shape.m_kind == CStreamKind::kNotStream) return shape;
  shape.m_wVersion = static_cast<WORD>(ReadLe(pData + 2, 2));
  if (shape.m_wVersion < 0x0110) {
    shape.m_kind = CStreamKind::kTooOld;
    return shape;
  }
  uint64_t nAt = 188;
  if (nAt > nSize) return shape;
  const int32_t nRules = static_cast<int32_t>(ReadLe(pData + 184, 4));
  if (nRules < 0) return shape;
  nAt += 2 * static_cast<uint64_t>(nRules);
  if (nAt > nSize) return shape;
  shape.m_nRulesEnd = static_cast<size_t>(nAt);
  if (shape.m_wVersion >= 0x0120) {
    nAt += 16;
    if (nAt + 1 > nSize) return shape;
    shape.m_nPathStart = static_cast<size_t>(nAt);
    shape.m_nPath = pData[nAt];
    shape.m_nPrefix = 1;
    if (shape.m_nPath == 0xFF) {
      if (nAt + 3 > nSize) return shape;
      shape.m_nPath = ReadLe(pData + nAt + 1, 2);
      shape.m_nPrefix = 3;
      if (shape.m_nPath == 0xFFFE) return shape;  // a wide string: not ours
      if (shape.m_nPath == 0xFFFF) {
        if (nAt + 7 > nSize) return shape;
        shape.m_nPath = ReadLe(pData + nAt + 3, 4);
        shape.m_nPrefix = 7;
      }
    }
    nAt += shape.m_nPrefix + shape.m_nPath + 8;
  }
  if (shape.m_wVersion >= 0x0130) nAt += 4;
  if (nAt > nSize) return shape;
  // Each trailing field is there only if all its bytes are.
  for (int i = 0; i < 3; ++i) {
    if (shape.m_wVersion < kaTrailingSince[i] || nAt + 4 > nSize) break;
    shape.m_anTrailing[i] = static_cast<int32_t>(ReadLe(pData + nAt, 4));
    nAt += 4;
  }
  shape.m_kind = CStreamKind::kComplete;
  shape.m_nLength = static_cast<size_t>(nAt);
  return shape;
}

std::vector<BYTE> SaveToBytes(CCalendarSettings &settings) {
  CMemFile file(1024);
  const UINT nWritten = settings.Save(&file);
  std::vector<BYTE> bytes(file.GetLength());
  file.SeekToBegin();
  if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size() || nWritten != bytes.size()) abort();
  return bytes;
}

bool SameBytes(const std::vector<BYTE> &saved, size_t nSavedAt, const uint8_t *pInput, size_t nCount) {
  return nSavedAt + nCount <= saved.size() && std::memcmp(saved.data() + nSavedAt, pInput, nCount) == 0;
}

// The fields the input held come back at their places in what the record saves; the writer
// always uses the shortest length prefix for the path, and writes the trailing fields only
// when one of them is set: as version 0x0160 with the lunar style, else as 0x0150 without it.
void CheckSavedFields(const std::vector<BYTE> &saved, const uint8_t *pData, const CStreamShape &shape) {
  if (!SameBytes(saved, 0, pData, 2) || !SameBytes(saved, 4, pData + 4, shape.m_nRulesEnd - 4)) abort();
  const int nTrailing = shape.m_anTrailing[2] != 0                                    ? 3
                        : shape.m_anTrailing[0] != 0 || shape.m_anTrailing[1] != 0 ? 2
                                                                                   : 0;
  const uint32_t nVersion = nTrailing == 3 ? 0x0160u : nTrailing == 2 ? 0x0150u : 0x0130u;
  if (saved.size() < 4 + 4u * nTrailing || ReadLe(saved.data() + 2, 2) != nVersion) abort();
  for (int i = 0; i < nTrailing; ++i) {
    if (ReadLe(saved.data() + saved.size() - 4 * (nTrailing - i), 4) != static_cast<uint32_t>(shape.m_anTrailing[i])) {
      abort();
    }
  }
  if (shape.m_wVersion < 0x0120) return;
  const size_t nPath = static_cast<size_t>(shape.m_nPath);
  const size_t nPrefix = nPath < 0xFF ? 1 : nPath < 0xFFFE ? 3 : 7;
  const size_t nInputPath = shape.m_nPathStart + shape.m_nPrefix;
  const size_t nSavedPath = shape.m_nPathStart + nPrefix;
  const size_t nTail = shape.m_wVersion >= 0x0130 ? 12 : 8;
  if (!SameBytes(saved, shape.m_nRulesEnd, pData + shape.m_nRulesEnd, 16) ||
      !SameBytes(saved, nSavedPath, pData + nInputPath, nPath + nTail)) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize) {
  // CMemFile sizes are 32-bit.
  if (nSize > 0x7FFFFFFF) return 0;
  // A block of exactly the input's size, so that reading past it is a heap overflow.
  std::vector<BYTE> block(pData, pData + nSize);
  CMemFile file(block.data(), static_cast<UINT>(block.size()));
  CCalendarSettings settings;
  settings.SetDefaults();
  const std::vector<BYTE> before = SaveToBytes(settings);
  const int nResult = settings.Load(&file);
  if (nResult != 0 && (nResult < 4 || static_cast<size_t>(nResult) > nSize)) abort();
  if (!std::equal(block.begin(), block.end(), pData)) abort();  // read-only

  const CStreamShape shape = WalkStream(pData, nSize);
  const std::vector<BYTE> saved = SaveToBytes(settings);
  switch (shape.m_kind) {
    case CStreamKind::kNotStream:
      if (nResult != 0 || saved != before) abort();
      break;
    case CStreamKind::kTooOld:
      if (nResult != 4 || saved != before) abort();
      break;
    case CStreamKind::kDamaged:
      if (saved != before) abort();
      break;
    case CStreamKind::kComplete:
      if (static_cast<size_t>(nResult) != shape.m_nLength) abort();
      CheckSavedFields(saved, pData, shape);
      break;
  }

  // Whatever was loaded saves and reloads to the same stream.
  CMemFile again(const_cast<BYTE *>(saved.data()), static_cast<UINT>(saved.size()));
  CCalendarSettings reloaded;
  reloaded.SetDefaults();
  if (reloaded.Load(&again) != static_cast<int>(saved.size())) abort();
  if (SaveToBytes(reloaded) != saved) abort();
  return 0;
}
