// The version record: 1.4.0.1, a 32-bit Windows DLL, Japanese strings in Unicode.
#include <gtest/gtest.h>

#include <windows.h>

#include "ResourceModule.h"
#include "VersionInfoReader.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace {

// The index counts double words, so index 2 needs 12 bytes. Too short an input reads as 0.
uint32_t DwordAt(const std::string &bytes, size_t index) {
  uint32_t value = 0;
  if (bytes.size() >= 4 * (index + 1)) std::memcpy(&value, bytes.data() + 4 * index, 4);
  return value;
}

class VersionInfoTest : public testing::Test {
 protected:
  void SetUp() override {
    // Checked apart because ResourceBytes asks by type and number only and would not notice
    // another language.
    ASSERT_NE(FindResourceExA(ResourceModule(), RT_VERSION, MAKEINTRESOURCE(1),
                              MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)),
              nullptr);
    // The nodes hold copies, so m_root outlives the temporary bytes.
    ASSERT_TRUE(ReadVersionInfo(ResourceBytes(RT_VERSION, 1), m_root));
  }

  VersionNode m_root;
};

TEST_F(VersionInfoTest, FixedPartNamesVersionAndKind) {
  EXPECT_EQ(m_root.key, u"VS_VERSION_INFO");
  const std::string &fixed = m_root.binary;
  // 13 double words. The size must be certain first, as DwordAt's 0 for missing bytes would
  // satisfy the fields expected to be 0.
  ASSERT_EQ(fixed.size(), 52u);
  EXPECT_EQ(DwordAt(fixed, 0), 0xFEEF04BDu);  // signature
  EXPECT_EQ(DwordAt(fixed, 2), 0x00010004u);  // file version 1.4
  EXPECT_EQ(DwordAt(fixed, 3), 0x00000001u);  // .0.1
  EXPECT_EQ(DwordAt(fixed, 4), 0x00010004u);  // product version
  EXPECT_EQ(DwordAt(fixed, 5), 0x00000001u);
  EXPECT_EQ(DwordAt(fixed, 7), 0u);           // flags
  EXPECT_EQ(DwordAt(fixed, 8), 0x00000004u);  // 32-bit Windows
  EXPECT_EQ(DwordAt(fixed, 9), 2u);           // dynamic library
  EXPECT_EQ(DwordAt(fixed, 10), 0u);
}

TEST_F(VersionInfoTest, StringsOfTheJapaneseBlock) {
  const VersionNode *strings = m_root.Child(u"StringFileInfo");
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(strings->children.size(), 1u);
  // The key is language and code page in hexadecimal: 0x0411 is Japanese and 0x04b0 is 1200,
  // Unicode.
  const VersionNode *block = strings->Child(u"041104b0");
  ASSERT_NE(block, nullptr);
  // Sorting by key makes the comparison independent of the order in the record.
  std::map<std::u16string, std::u16string> values;
  for (const VersionNode &value : block->children) {
    EXPECT_TRUE(value.isText);
    values[value.key] = value.text;
  }
  const std::map<std::u16string, std::u16string> expected = {
      {u"Comments", u""},
      {u"CompanyName", u""},
      {u"FileDescription", u"Orvo カレンダー描画拡張プラグイン"},
      {u"FileVersion", u"1, 4, 0, 1"},
      {u"InternalName", u"OrvoCalDxl"},
      {u"LegalCopyright", u""},
      {u"LegalTrademarks", u""},
      {u"OriginalFilename", u"OrvoCalDxl.dxl"},
      {u"PrivateBuild", u""},
      {u"ProductName", u"Orvo カレンダー描画拡張プラグイン"},
      {u"ProductVersion", u"1, 4, 0, 1"},
      {u"SpecialBuild", u""},
  };
  EXPECT_EQ(values, expected);
  EXPECT_EQ(values.size(), expected.size());
}

TEST_F(VersionInfoTest, TranslationIsJapaneseUnicode) {
  const VersionNode *vars = m_root.Child(u"VarFileInfo");
  ASSERT_NE(vars, nullptr);
  const VersionNode *translation = vars->Child(u"Translation");
  ASSERT_NE(translation, nullptr);
  EXPECT_FALSE(translation->isText);
  // Two words with the low byte first: 11 04 is 0x0411 and B0 04 is 0x04B0. They name the same
  // pair as the string block's key 041104b0, so the two change together.
  EXPECT_EQ(translation->binary, std::string("\x11\x04\xB0\x04", 4));  // 0x0411, 1200
}

}  // namespace
