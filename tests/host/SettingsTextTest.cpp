// What orvocal settings prints, --set reads back to the same bytes: escapes of awkward values,
// and every printable block of the fuzz corpus from the factory settings.
#include "SettingsComparison.h"
#include "SettingsText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

CCalendarSettings Factory() {
  CCalendarSettings settings;
  settings.SetDefaults();
  return settings;
}

// The printed line of one field, without its name.
std::string PrintedValue(const CCalendarSettings &settings, const std::string &strName) {
  const std::string strListing = ListSettings(settings);
  const size_t nStart = strListing.find("\n" + strName + "=");
  if (nStart == std::string::npos) return "(no line)";
  const size_t nValue = nStart + strName.size() + 2;
  return strListing.substr(nValue, strListing.find('\n', nValue) - nValue);
}

void SetFace(LOGFONT &lf, const std::string &strFace) {
  std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  std::memcpy(lf.lfFaceName, strFace.data(), std::min(strFace.size(), sizeof lf.lfFaceName - 1));
}

TEST(SettingsText, AwkwardBytesPrintEscapedAndReadBackTheSame) {
  struct Case {
    const char *pszName;
    std::string strValue;  // code page 932, as the record holds it
    std::string strPrinted;
  };
  const Case cases[] = {
      {"bitmap-path", "a\tb", "a\\x09b"},
      {"bitmap-path", "C:\\pics\\a.bmp", "C:\\\\pics\\\\a.bmp"},
      {"bitmap-path", "a\\x09b", "a\\\\x09b"},
      {"bitmap-path", "\x1B[2J\x7F", "\\x1B[2J\\x7F"},
      {"bitmap-path", "\\\\server\\share\\", "\\\\\\\\server\\\\share\\\\"},
      {"bitmap-path", "\x95\x5C.bmp", reinterpret_cast<const char *>(u8"表.bmp")},
      {"title-font", "A\nB\xFF", "A\\x0AB\\xFF,-19,700"},
      {"title-font", "\x95\x5C\\", reinterpret_cast<const char *>(u8"表\\\\,-19,700")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.strPrinted);
    CCalendarSettings original = Factory();
    if (std::strcmp(c.pszName, "bitmap-path") == 0)
      original.m_strBitmapPath = c.strValue.c_str();
    else
      SetFace(original.m_lfTitle, c.strValue);
    EXPECT_EQ(PrintedValue(original, c.pszName), c.strPrinted);
    CCalendarSettings again = Factory();
    std::string strError;
    ASSERT_TRUE(ApplySettingTexts({c.pszName + ("=" + c.strPrinted)}, again, strError)) << strError;
    EXPECT_EQ(SaveStream(again), SaveStream(original));
  }
}

TEST(SettingsText, SetReadsEscapesAndLeavesOtherBackslashes) {
  const struct {
    const char *pszSet;
    std::string strPath;  // code page 932
  } taken[] = {
      {"C:\\pics\\a.bmp", "C:\\pics\\a.bmp"},
      {"\\\\server\\share", "\\server\\share"},
      {"\\x82\\xa0.bmp", "\x82\xA0.bmp"},
      {reinterpret_cast<const char *>(u8"あ\\x41"), "\x82\xA0" "A"},
      {"\\x4", "\\x4"},
      {"\\xZZ", "\\xZZ"},
      {"a\\", "a\\"},
      {"\\\\x41", "\\x41"},
  };
  for (const auto &c : taken) {
    CCalendarSettings settings = Factory();
    std::string strError;
    ASSERT_TRUE(ApplySettingTexts({std::string("bitmap-path=") + c.pszSet}, settings, strError)) << c.pszSet;
    EXPECT_EQ(std::string(static_cast<LPCSTR>(settings.m_strBitmapPath)), c.strPath) << c.pszSet;
  }
  CCalendarSettings factory = Factory();
  for (const char *pszBad : {"a\\x00b", reinterpret_cast<const char *>(u8"😀")}) {
    CCalendarSettings settings = Factory();
    std::string strError;
    EXPECT_FALSE(ApplySettingTexts({std::string("bitmap-path=") + pszBad}, settings, strError)) << pszBad;
    EXPECT_TRUE(strError.starts_with("--set ")) << strError;
    EXPECT_EQ(SaveStream(settings), SaveStream(factory));
  }
}

std::vector<BYTE> ReadBytes(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// What --set cannot reach, as a printed record read back has it: the font fields that do not
// print and the bytes behind a face's end.
void KeepOnlyWhatPrints(LOGFONT &lf, const LOGFONT &lfFactory) {
  LOGFONT lfPrinted = lfFactory;
  lfPrinted.lfHeight = lf.lfHeight;
  lfPrinted.lfWeight = lf.lfWeight;
  lfPrinted.lfItalic = lf.lfItalic;
  lfPrinted.lfUnderline = lf.lfUnderline;
  lfPrinted.lfStrikeOut = lf.lfStrikeOut;
  lfPrinted.lfCharSet = lf.lfCharSet;
  SetFace(lfPrinted, std::string(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
  lf = lfPrinted;
}

// The blocks of the corpus as the settings command prints them: each printed line set over the
// factory settings gives the stream the block's record saves, when --set takes every line.
TEST(SettingsText, CorpusBlocksComeBackThroughTheirPrintedLines) {
  int nBlocks = 0, nInRange = 0;
  for (const char *pszTarget : {"settings_load", "chip_update"}) {
    for (const fs::directory_entry &entry : fs::directory_iterator(fs::path(ORVO_FUZZ_CORPUS_DIR) / pszTarget)) {
      std::vector<BYTE> bytes = ReadBytes(entry.path());
      // A chip input starts with its text's length and text.
      size_t nSkip = 0;
      if (std::strcmp(pszTarget, "chip_update") == 0 && !bytes.empty())
        nSkip = std::min<size_t>(bytes[0] + 1u, bytes.size());
      CMemFile file(bytes.data() + nSkip, static_cast<UINT>(bytes.size() - nSkip));
      CCalendarSettings loaded = Factory();
      if (loaded.Load(&file) == 0) continue;
      ++nBlocks;
      std::vector<std::string> astrLines;
      const std::string strListing = ListSettings(loaded);
      for (size_t nStart = 0, nEnd; (nEnd = strListing.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
        astrLines.push_back(strListing.substr(nStart, nEnd - nStart));
      CCalendarSettings again = Factory();
      std::string strError;
      if (!ApplySettingTexts(astrLines, again, strError)) continue;  // a value out of its range
      ++nInRange;
      const CCalendarSettings factory = Factory();
      KeepOnlyWhatPrints(loaded.m_lfTitle, factory.m_lfTitle);
      KeepOnlyWhatPrints(loaded.m_lfWeekday, factory.m_lfWeekday);
      EXPECT_EQ(SaveStream(again), SaveStream(loaded))
          << entry.path() << ": " << ::testing::PrintToString(DiffSettings(again, loaded));
    }
  }
  EXPECT_GE(nBlocks, 20);
  EXPECT_GE(nInRange, 20) << nInRange << " of " << nBlocks;
}

}  // namespace
