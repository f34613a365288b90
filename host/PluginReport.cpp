#include "PluginReport.h"

#include "HostPlatform.h"

#include <cstdint>
#include <cstring>

namespace {

std::string Line(const char *pszLabel, const std::string &strValue) { return pszLabel + strValue + "\n"; }

// The fixed part of a version record: after the root's header (three WORDs), its key
// "VS_VERSION_INFO" in UTF-16 with its terminator, padded to a DWORD boundary.
constexpr size_t kFixedOffset = (3 * 2 + 16 * 2 + 3) / 4 * 4;
constexpr size_t kFixedSize = 13 * 4;
constexpr uint32_t kFixedSignature = 0xFEEF04BD;

uint32_t DwordAt(const unsigned char *pBytes, size_t nIndex) {
  uint32_t dw = 0;
  std::memcpy(&dw, pBytes + kFixedOffset + 4 * nIndex, sizeof dw);
  return dw;
}

std::string FourParts(uint32_t dwHigh, uint32_t dwLow) {
  return std::to_string(dwHigh >> 16) + "." + std::to_string(dwHigh & 0xFFFF) + "." + std::to_string(dwLow >> 16) +
         "." + std::to_string(dwLow & 0xFFFF);
}

}  // namespace

std::string IdentificationText(const PluginModule &plugin) {
  PluginSpecInfo record{};
  plugin.Exports().DrawExSpecification(&record);
  std::string strName(record.szName, strnlen(record.szName, sizeof record.szName));
  std::string strNameUtf8;
  if (!Cp932ToUtf8(strName, strNameUtf8)) strNameUtf8 = "(not code page 932)";
  return Line("name:    ", strNameUtf8) + Line("dwSpec1: ", std::to_string(record.dwSpec1)) +
         Line("dwSpec2: ", std::to_string(record.dwSpec2)) + Line("dwSpec3: ", std::to_string(record.dwSpec3)) +
         Line("dwSpec4: ", std::to_string(record.dwSpec4)) + Line("dwSpec5: ", std::to_string(record.dwSpec5));
}

std::string VersionRecordText(const PluginModule &plugin) {
  const HMODULE hModule = plugin.Handle();
  HRSRC hInfo = hModule ? FindResourceA(hModule, MAKEINTRESOURCE(1), RT_VERSION) : nullptr;
  HGLOBAL hData = hInfo ? LoadResource(hModule, hInfo) : nullptr;
  const auto *pBytes = static_cast<const unsigned char *>(hData ? LockResource(hData) : nullptr);
  const size_t nSize = hInfo ? SizeofResource(hModule, hInfo) : 0;
  if (!pBytes || nSize < kFixedOffset + kFixedSize || DwordAt(pBytes, 0) != kFixedSignature)
    return "version record: none\n";
  return Line("file version:    ", FourParts(DwordAt(pBytes, 2), DwordAt(pBytes, 3))) +
         Line("product version: ", FourParts(DwordAt(pBytes, 4), DwordAt(pBytes, 5)));
}
