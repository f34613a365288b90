// The string table's texts, in code page 932 as LoadStringA and CString::LoadString give them.
#include <gtest/gtest.h>

#include "codepages/Cp932.h"
#include <afx.h>
#include "afx/AfxModuleState.h"

#include "ResourceModule.h"
#include "res/resource.h"

#include <cstring>
#include <string>

namespace {

// Narrow literals are code page 932 bytes.
const char kNoConfiguration[] = "現在、ここで設定できるオプションはありません。";
const char kSettingsCaption[] = "Orvo カレンダーの設定";

// The longest run of whole characters of text that fits room bytes.
std::string WholeCharactersWithin(const std::string &text, size_t room) {
  size_t n = 0;
  while (n < text.size()) {
    size_t step = codepages::IsCp932LeadByte(static_cast<unsigned char>(text[n])) ? 2 : 1;
    if (n + step > room) break;
    n += step;
  }
  return text.substr(0, n);
}

TEST(StringTableTest, LoadsTheTwoStringsAsCodePage932) {
  struct Case {
    UINT nId;
    const char *pszText;
  };
  for (const Case &c : {Case{IDS_NO_CONFIGURATION, kNoConfiguration}, Case{IDS_SETTINGS_CAPTION, kSettingsCaption}}) {
    SCOPED_TRACE(c.nId);
    char buffer[256];
    std::memset(buffer, 'x', sizeof buffer);
    int n = LoadStringA(ResourceModule(), c.nId, buffer, sizeof buffer);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.pszText)));
    EXPECT_STREQ(buffer, c.pszText);
  }
  // The bytes of "現在" in code page 932, so the comparison above cannot pass in another one.
  EXPECT_EQ(std::string(kNoConfiguration, 4), "\x8C\xBB\x8D\xDD");
}

TEST(StringTableTest, OtherIdsHaveNoString) {
  for (UINT nId : {0u, 1000u, 1002u, 1015u, 2000u, 2002u, 40000u}) {
    char buffer[16] = "untouched";
    EXPECT_EQ(LoadStringA(ResourceModule(), nId, buffer, sizeof buffer), 0) << nId;
    EXPECT_STREQ(buffer, "") << nId;
  }
}

TEST(StringTableTest, ShortBufferTakesWholeCharactersOnly) {
  const std::string text = kNoConfiguration;
  for (size_t size = 1; size <= text.size() + 2; ++size) {
    SCOPED_TRACE(size);
    std::string buffer(size + 8, 'x');
    int n = LoadStringA(ResourceModule(), IDS_NO_CONFIGURATION, &buffer[0], static_cast<int>(size));
    std::string want = WholeCharactersWithin(text, size - 1);
    ASSERT_EQ(n, static_cast<int>(want.size()));
    EXPECT_EQ(buffer.substr(0, want.size()), want);
    EXPECT_EQ(buffer[want.size()], '\0');
    EXPECT_EQ(buffer.substr(size), std::string(8, 'x'));
  }
}

TEST(StringTableTest, CStringLoadsFromTheResourceModule) {
  CModuleState state(ResourceModule());
  CModuleStateGuard guard(&state);
  CString str("before");
  EXPECT_TRUE(str.LoadString(IDS_SETTINGS_CAPTION));
  EXPECT_STREQ(str, kSettingsCaption);
  EXPECT_FALSE(str.LoadString(1002));
  EXPECT_STREQ(str, kSettingsCaption);
}

}  // namespace
