/*
 * Carries settings between UTF-8 text and a record whose strings are in code page 932. On the way
 * in, assignments are converted and applied one after another; on the way out, each field is
 * formatted, converted back and escaped. Field names, parsing and formatting belong to the
 * settings code, so only encoding and order are handled here.
 */
#include "SettingsText.h"

#include "HostPlatform.h"

#include "settings/SettingFields.h"

#include <cstdio>

namespace {

// Bytes below 0x20, 0x7F and, with bAboveAscii, every byte above it as \xHH, so that a
// value stays on its line whatever a damaged block holds.
std::string EscapedBytes(const std::string &strBytes, bool bAboveAscii) {
  std::string strText;
  for (unsigned char ch : strBytes) {
    if (ch >= 0x20 && ch != 0x7F && (ch < 0x80 || !bAboveAscii)) {
      strText += static_cast<char>(ch);
    } else {
      // Holds four characters and the closing zero, as in \x0A.
      char szEscape[5];
      std::snprintf(szEscape, sizeof szEscape, "\\x%02X", ch);
      strText += szEscape;
    }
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
    if (!Utf8ToCp932(strAssignment, strCp932)) {
      strError = "--set '" + strAssignment + "' has characters outside code page 932";
      return false;
    }
    CString strReason;
    if (!ApplySetting(settings, strCp932.c_str(), strReason)) {
      // The reason is in code page 932 too, so it is converted for the message.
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
