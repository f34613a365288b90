// Reads arbitrary text as NAME=VALUE for the settings record, as orvocal's --set does.
//
// Input: the text up to its first NUL. Whatever it is, nothing outside the record is touched; a
// refused text leaves the record as it was and says why; a taken one prints back, field by field,
// as text that reads again into the same record.
#include <afx.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SettingsComparison.h"
#include "settings/CalendarSettings.h"
#include "settings/SettingFields.h"

namespace {

[[noreturn]] void Fail(const char *pszWhat, const char *pszDetail) {
  std::fprintf(stderr, "setting_text_fuzz: %s: %s\n", pszWhat, pszDetail);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize) {
  const std::string strText(reinterpret_cast<const char *>(pData), nSize);
  CCalendarSettings settings;
  settings.SetDefaults();
  const std::vector<BYTE> abBefore = SaveStream(settings);
  CString strError;
  if (!ApplySetting(settings, strText.c_str(), strError)) {
    if (strError.IsEmpty()) Fail("refused without a reason", strText.c_str());
    if (SaveStream(settings) != abBefore) Fail("a refused text changed the record", strText.c_str());
    return 0;
  }
  const std::vector<BYTE> abAfter = SaveStream(settings);
  CCalendarSettings again;
  again.SetDefaults();
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  for (int i = 0; i < nCount; ++i) {
    const CString strValue = FormatSetting(settings, pFields[i]);
    if (!ParseSetting(again, pFields[i], strValue, strError)) Fail("printed value does not read", strValue);
  }
  if (SaveStream(again) != abAfter) Fail("printed record reads differently", strText.c_str());
  return 0;
}
