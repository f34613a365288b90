#include "SettingsText.h"

#include "HostPlatform.h"
#include "MessageText.h"

#include "OptionValues.h"

#include "settings/SettingFields.h"

namespace {

// A backslash as \\, control bytes as \xHH and, with bAboveAscii, every byte above ASCII as
// \xHH, so that a value stays on its line whatever a damaged block holds and --set reads it
// back to the same bytes.
std::string EscapedBytes(const std::string &strBytes, bool bAboveAscii) {
  std::string strText;
  for (const char c : strBytes) {
    const unsigned char ch = static_cast<unsigned char>(c);
    if (ch == '\\')
      strText += "\\\\";
    else if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && bAboveAscii))
      strText += EscapedByte(ch);
    else
      strText += c;
  }
  return strText;
}

// Text that converts can still contain control bytes, so both results are escaped. In UTF-8 the
// bytes from 0x80 up are parts of characters and stay; if conversion fails they are shown raw, a
// lone 0x81 as \x81.
std::string ToUtf8(const std::string &strCp932) {
  std::string strUtf8;
  return Cp932ToUtf8(strCp932, strUtf8) ? EscapedBytes(strUtf8, false) : EscapedBytes(strCp932, true);
}

// The byte "\xHH" at i stands for, -1 for none.
int EscapedByteAt(const std::string &strText, size_t i) {
  if (i + 3 >= strText.size() || strText[i] != '\\' || strText[i + 1] != 'x') return -1;
  const int nHigh = HexDigitValue(strText[i + 2]), nLow = HexDigitValue(strText[i + 3]);
  return nHigh < 0 || nLow < 0 ? -1 : nHigh * 16 + nLow;
}

// The code page 932 bytes of a --set text: \\ is a backslash, \xHH the byte HH, any other
// backslash itself, and the text between them converted from UTF-8.
bool ResolveEscapes(const std::string &strUtf8, std::string &strCp932, std::string &strError) {
  std::string strBytes, strRun;
  bool bConverted = true;
  const auto Flush = [&] {
    std::string strConverted;
    bConverted = bConverted && Utf8ToCp932(strRun, strConverted);
    strBytes += strConverted;
    strRun.clear();
  };
  for (size_t i = 0; i < strUtf8.size(); ++i) {
    const int nByte = EscapedByteAt(strUtf8, i);
    if (nByte >= 0) {
      Flush();
      strBytes += static_cast<char>(nByte);
      i += 3;
    } else {
      const bool bBackslash = strUtf8.compare(i, 2, "\\\\") == 0;
      strRun += strUtf8[i];
      if (bBackslash) ++i;
    }
  }
  Flush();
  if (!bConverted) {
    strError = "--set '" + strUtf8 + "' has characters outside code page 932";
    return false;
  }
  if (strBytes.find('\0') != std::string::npos) {
    strError = "--set '" + strUtf8 + "': a value holds no \\x00";
    return false;
  }
  strCp932 = std::move(strBytes);
  return true;
}

}  // namespace

// The rule keeps a reference to the list, which must outlive it.
OptionRule SettingOption(std::vector<std::string> &astrAssignments) {
  return {"--set", nullptr, "NAME=VALUE",
          "a field of the chip's settings, over those of --data or the factory\n"
          "ones; repeatable; the names as orvocal settings prints them",
          "NAME=VALUE", [&astrAssignments](const std::string &v) {
            astrAssignments.push_back(v);
            return true;
          }};
}

bool ApplySettingTexts(const std::vector<std::string> &astrAssignments, CCalendarSettings &settings,
                       std::string &strError) {
  for (const std::string &strAssignment : astrAssignments) {
    std::string strCp932;
    if (!ResolveEscapes(strAssignment, strCp932, strError)) return false;
    CString strReason;
    if (!ApplySetting(settings, strCp932.c_str(), strReason)) {
      strError = "--set: " + ToUtf8(static_cast<LPCSTR>(strReason));
      return false;
    }
  }
  return true;
}

std::string ListSettings(const CCalendarSettings &settings) {
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  std::string strListing;
  for (int i = 0; i < nCount; ++i) {
    const CString strValue = FormatSetting(settings, pFields[i]);
    strListing += std::string(pFields[i].m_pszName) + "=" + ToUtf8(static_cast<LPCSTR>(strValue)) + "\n";
  }
  return strListing;
}
