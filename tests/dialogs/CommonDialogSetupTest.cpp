// What the common dialogs are handed, checked before any of them opens.
#include <gtest/gtest.h>

#include <afx.h>

#include <cstring>
#include <string>

#include "ShownColour.h"

namespace {

// Filters as the system reads them: '\0' between the parts and a second '\0' at the end.
std::string FilterBytes(const CFileDialog &dlg) {
  std::string strBytes;
  for (LPCSTR p = dlg.m_ofn.lpstrFilter; p && *p; p += std::strlen(p) + 1) strBytes.append(p).push_back('|');
  return strBytes;
}

TEST(CommonDialogSetup, FileFilterSplitsAtBarsButNotInsideADoubleByteCharacter) {
  struct Case {
    const char *pszFilter;
    const char *pszParts;
  };
  // ポ is 83 7C in code page 932: its second byte is the code of '|'.
  const Case cases[] = {
      {"ビットマップファイル (*.bmp)|*.bmp|すべてのファイル (*.*)|*.*||",
       "ビットマップファイル (*.bmp)|*.bmp|すべてのファイル (*.*)|*.*|"},
      {"ポスター|*.pos||", "ポスター|*.pos|"},
      {"ポ|ポ", "ポ|ポ|"},
  };
  for (const Case &c : cases) {
    CFileDialog dlg(TRUE, "bmp", nullptr, OFN_HIDEREADONLY, c.pszFilter);
    EXPECT_EQ(FilterBytes(dlg), c.pszParts) << c.pszFilter;
  }
  CFileDialog noFilter(TRUE);
  EXPECT_EQ(noFilter.m_ofn.lpstrFilter, nullptr);
}

TEST(CommonDialogSetup, FileNameBufferHoldsTheInitialNameAndAtLeastMaxPath) {
  const std::string strLong(MAX_PATH + 40, 'a');
  for (const std::string &strName : {std::string(""), std::string("C:\\絵\\背景.bmp"), strLong}) {
    CFileDialog dlg(TRUE, "bmp", strName.c_str());
    EXPECT_GE(dlg.m_ofn.nMaxFile, static_cast<DWORD>(MAX_PATH));
    EXPECT_GT(dlg.m_ofn.nMaxFile, strName.size());
    EXPECT_EQ(std::string(dlg.m_ofn.lpstrFile), strName);
    EXPECT_STREQ(dlg.GetPathName(), strName.c_str());
    EXPECT_TRUE(dlg.m_ofn.Flags & OFN_EXPLORER);
    EXPECT_TRUE(dlg.m_ofn.Flags & OFN_HIDEREADONLY);
    EXPECT_STREQ(dlg.m_ofn.lpstrDefExt, "bmp");
  }
}

TEST(CommonDialogSetup, ColourDialogPreselectsOnlyANonZeroColourAndAlwaysHasCustomColours) {
  CColorDialog black(0);
  EXPECT_FALSE(black.m_cc.Flags & CC_RGBINIT);
  EXPECT_NE(black.m_cc.lpCustColors, nullptr);
  CColorDialog red(RGB(255, 0, 0));
  EXPECT_TRUE(red.m_cc.Flags & CC_RGBINIT);
  EXPECT_EQ(Shown(red.GetColor()), Shown(RGB(255, 0, 0)));
  EXPECT_NE(red.m_cc.lpCustColors, nullptr);
}

TEST(CommonDialogSetup, FontDialogGetsAFaceNameTerminatedWithinItsBytes) {
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  std::memset(lf.lfFaceName, 'X', sizeof lf.lfFaceName);  // a saved block may hold no zero
  lf.lfHeight = -13;
  CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS);
  EXPECT_EQ(dlg.m_lf.lfFaceName[LF_FACESIZE - 1], '\0');
  EXPECT_EQ(std::strlen(dlg.m_lf.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
  EXPECT_EQ(dlg.m_lf.lfHeight, -13);
  EXPECT_EQ(dlg.m_cf.lpLogFont, &dlg.m_lf);
  EXPECT_EQ(dlg.m_cf.Flags, static_cast<DWORD>(CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT));
  EXPECT_EQ(lf.lfFaceName[LF_FACESIZE - 1], 'X');  // the caller's copy is left alone
  CFontDialog none;
  EXPECT_FALSE(none.m_cf.Flags & CF_INITTOLOGFONTSTRUCT);
}

}  // namespace
