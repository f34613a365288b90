// Host-side blocks of an edit record, for the suites that hand one to EditHelper.
#pragma once

#include <afx.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugin/HostRecords.h"

inline HGLOBAL MakeHostBlock(const void *pBytes, SIZE_T nSize) {
  HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, nSize);
  if (hMem != NULL && nSize > 0) {
    std::memcpy(GlobalLock(hMem), pBytes, nSize);
    GlobalUnlock(hMem);
  }
  return hMem;
}

inline HGLOBAL MakeTextBlock(const std::string &strText) { return MakeHostBlock(strText.c_str(), strText.size() + 1); }

inline std::vector<BYTE> BlockBytes(HGLOBAL hMem) {
  std::vector<BYTE> ab(GlobalSize(hMem));
  if (!ab.empty()) {
    std::memcpy(ab.data(), GlobalLock(hMem), ab.size());
    GlobalUnlock(hMem);
  }
  return ab;
}

// The record's text as its block holds it, up to the zero.
inline std::string BlockText(HGLOBAL hMem) {
  const std::vector<BYTE> ab = BlockBytes(hMem);
  std::string str;
  for (BYTE b : ab) {
    if (b == 0) break;
    str += static_cast<char>(b);
  }
  return str;
}

inline void FreeRecord(HostEditData &data) {
  if (data.hText != NULL) GlobalFree(data.hText);
  if (data.hData != NULL && data.hData != data.hText) GlobalFree(data.hData);
  data.hText = data.hData = NULL;
}
